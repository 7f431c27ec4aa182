# A new game drops the save of its data folder, so each run here has a folder
# of its own in the build tree, never the player's.
# Scripted runs of the executable: the steps run headless after the world is
# entered, in order, and a stats step prints the line then.
set(DUSTWARD_SCRIPTS ${CMAKE_SOURCE_DIR}/tests/fixtures/scripts)
add_test(NAME app.script_steps_out_of_the_house
    COMMAND dustward --headless --new-game --seed 7 --size 320x180
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/script_steps
            --script ${DUSTWARD_SCRIPTS}/walk_out_of_the_house.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_steps_out_of_the_house PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"player_inside\":1.*\n.*\"player_inside\":0.*\nSaved script_outside.png")
add_test(NAME app.script_tap_quits_from_the_title
    COMMAND dustward --headless --size 960x540 --stats
            --script ${DUSTWARD_SCRIPTS}/quit_from_the_title.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_tap_quits_from_the_title PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"entered\":0"
    FAIL_REGULAR_EXPRESSION "never_taken")
# The same house left on foot: the keys walk the player through its door (the
# doorway trigger sees it leave) to a spot south of the house.
add_test(NAME app.script_walks_through_the_door
    COMMAND dustward --headless --new-game --seed 7
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/walk_through_the_door
            --script ${DUSTWARD_SCRIPTS}/walk_through_the_door.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_walks_through_the_door PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"player_inside\":1.*\n.*\"player_inside\":0,\"player_x\":142\\.7[0-9]*,\"player_y\":-104\\.3")
# The inventory opened by Tab and used by touch: the apples dragged out of a
# hand fall to the ground, a cap given in their place is dragged onto the head
# (two screenshots, one mid-drag), then dragged off the head and out.
add_test(NAME app.script_wears_a_cap
    COMMAND dustward --headless --new-game --seed 7 --size 1280x720
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/wear_a_cap
            --script ${DUSTWARD_SCRIPTS}/wear_a_cap.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_wears_a_cap PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"carried_units\":9,.*\"inventory_open\":1.*\nSaved script_drag_cap.png\nSaved script_cap_worn.png\n.*\"carried_units\":10,.*\n.*\"carried_units\":9,.*\"inventory_open\":1")
# Two equal items laid beside the player: E takes one (one left in reach, one
# more unit carried), then the other; more presses find nothing to take.
add_test(NAME app.script_picks_up_ground_items
    COMMAND dustward --headless --new-game --seed 7
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/ground_items
            --script ${DUSTWARD_SCRIPTS}/pick_up_ground_items.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_picks_up_ground_items PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"carried_units\":11,.*\"ground_items\":0,.*\n.*\"carried_units\":11,.*\"ground_items\":2,.*\n.*\"carried_units\":12,.*\"ground_items\":1,.*\n.*\"carried_units\":13,.*\"ground_items\":0,.*\n.*\"carried_units\":13,.*\"ground_items\":0,")
# Crafting by touch: the materials given, the craft window opened by its HUD
# button, one Craft button tapped; the torch takes a stick and two rags (14
# units carried become 12) and the run counts one item crafted.
add_test(NAME app.script_crafts_a_torch_by_tap
    COMMAND dustward --headless --new-game --seed 7 --size 1280x720
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/craft_a_torch
            --script ${DUSTWARD_SCRIPTS}/craft_a_torch.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_crafts_a_torch_by_tap PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"carried_units\":14,[^\n]*\"crafted\":0[^\n]*\n[^\n]*\"carried_units\":12,[^\n]*\"crafted\":1")
# A seeded fight by day: a baseball bat in hand, three zombies of three kinds
# come from three sides and the automatic melee kills all three; the same
# every run.
add_test(NAME app.script_fights_off_three_zombies
    COMMAND dustward --headless --new-game --seed 7
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/fight_three_zombies
            --script ${DUSTWARD_SCRIPTS}/fight_three_zombies.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_fights_off_three_zombies PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"zombies_active\":[0-9]+,\"zombies_killed\":0[^\n]*\n[^\n]*\"zombies_active\":[0-9]+,\"zombies_killed\":3")
# A bleeding laceration bandaged by taps: the HUD's health button, the wound's
# treat button and the bandage option's treat button, at the reference size.
add_test(NAME app.script_bandages_a_bleeding_wound
    COMMAND dustward --headless --new-game --seed 7 --size 1280x720
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/bandage_a_wound
            --script ${DUSTWARD_SCRIPTS}/bandage_a_wound.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_bandages_a_bleeding_wound PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\\{[^\n]*\"bleeding\":1,[^\n]*\"effects\":1,[^\n]*\nSaved bandage_options.png\n\\{[^\n]*\"bleeding\":0,[^\n]*\"dead\":0,\"effects\":0,")
# A pistol and its rounds: G chooses the pistol (past the empty main-gun slot),
# R reloads it; the seven rounds come out of the box only once the wait is over.
add_test(NAME app.script_reloads_a_pistol
    COMMAND dustward --headless --new-game --seed 7
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/reload_a_pistol
            --script ${DUSTWARD_SCRIPTS}/reload_a_pistol.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_reloads_a_pistol PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"carried_units\":22,[^\n]*\"weapon_rounds\":-1[^\n]*\n[^\n]*\"carried_units\":22,[^\n]*\"weapon_rounds\":0[^\n]*\n[^\n]*\"carried_units\":22,[^\n]*\"weapon_rounds\":0[^\n]*\n[^\n]*\"carried_units\":15,[^\n]*\"weapon_rounds\":7")
# The fridge of the starting house searched with E: one container searched, and
# further presses find it searched (what it holds, if anything, is the roll's).
add_test(NAME app.script_loots_a_container
    COMMAND dustward --headless --new-game --seed 7
            --data-dir ${CMAKE_BINARY_DIR}/test_saves/loot_a_container
            --script ${DUSTWARD_SCRIPTS}/loot_a_container.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(app.script_loots_a_container PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "\"containers_looted\":0,[^\n]*\n[^\n]*\"containers_looted\":1,[^\n]*\n[^\n]*\"containers_looted\":1,")
