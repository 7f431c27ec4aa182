# A new game drops the save of its data folder, so each run here has a folder
# of its own in the build tree, never the player's.
# Scripted runs of the executable: the steps run headless after the world is
# entered, in order, and a stats step prints the line then.
set(DUSTWARD_SCRIPTS ${CMAKE_SOURCE_DIR}/tests/fixtures/scripts)
# A seeded new game (seed 7) playing SCRIPT headless, its saves in a folder of
# its own; SIZE (or "") the window size it lays its screen out for; it passes
# when the output matches REGEX.
function(dustward_new_game_script NAME SCRIPT SAVES SIZE REGEX)
    set(size_args "")
    if(SIZE)
        set(size_args --size ${SIZE})
    endif()
    add_test(NAME ${NAME}
        COMMAND dustward --headless --new-game --seed 7 ${size_args}
                --data-dir ${CMAKE_BINARY_DIR}/test_saves/${SAVES}
                --script ${DUSTWARD_SCRIPTS}/${SCRIPT}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${NAME} PROPERTIES
        ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
        PASS_REGULAR_EXPRESSION "${REGEX}")
endfunction()
dustward_new_game_script(app.script_steps_out_of_the_house walk_out_of_the_house.txt script_steps 320x180
    "\"player_inside\":1.*\n.*\"player_inside\":0.*\nSaved script_outside.png")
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
dustward_new_game_script(app.script_walks_through_the_door walk_through_the_door.txt walk_through_the_door ""
    "\"player_inside\":1.*\n.*\"player_inside\":0,\"player_x\":142\\.7[0-9]*,\"player_y\":-104\\.3")
# The inventory opened by Tab and used by touch: the apples dragged out of a
# hand fall to the ground, a cap given in their place is dragged onto the head
# (two screenshots, one mid-drag), then dragged off the head and out.
dustward_new_game_script(app.script_wears_a_cap wear_a_cap.txt wear_a_cap 1280x720
    "\"carried_units\":9,.*\"inventory_open\":1.*\nSaved script_drag_cap.png\nSaved script_cap_worn.png\n.*\"carried_units\":10,.*\n.*\"carried_units\":9,.*\"inventory_open\":1")
# Two equal items laid beside the player: E takes one (one left in reach, one
# more unit carried), then the other; more presses find nothing to take.
dustward_new_game_script(app.script_picks_up_ground_items pick_up_ground_items.txt ground_items ""
    "\"carried_units\":11,.*\"ground_items\":0,.*\n.*\"carried_units\":11,.*\"ground_items\":2,.*\n.*\"carried_units\":12,.*\"ground_items\":1,.*\n.*\"carried_units\":13,.*\"ground_items\":0,.*\n.*\"carried_units\":13,.*\"ground_items\":0,")
# Crafting by touch: the materials given, the craft window opened by its HUD
# button, one Craft button tapped; the torch takes a stick and two rags (14
# units carried become 12) and the run counts one item crafted.
dustward_new_game_script(app.script_crafts_a_torch_by_tap craft_a_torch.txt craft_a_torch 1280x720
    "\"carried_units\":14,[^\n]*\"crafted\":0[^\n]*\n[^\n]*\"carried_units\":12,[^\n]*\"crafted\":1")
# A seeded fight by day: a baseball bat in hand, three zombies of three kinds
# come from three sides and the automatic melee kills all three; the same
# every run.
dustward_new_game_script(app.script_fights_off_three_zombies fight_three_zombies.txt fight_three_zombies ""
    "\"zombies_active\":[0-9]+,\"zombies_killed\":0[^\n]*\n[^\n]*\"zombies_active\":[0-9]+,\"zombies_killed\":3")
# A bleeding laceration bandaged by taps: the HUD's health button, the wound's
# treat button and the bandage option's treat button, at the reference size.
dustward_new_game_script(app.script_bandages_a_bleeding_wound bandage_a_wound.txt bandage_a_wound 1280x720
    "\\{[^\n]*\"bleeding\":1,[^\n]*\"effects\":1,[^\n]*\nSaved bandage_options.png\n\\{[^\n]*\"bleeding\":0,[^\n]*\"dead\":0,[^\n]*\"effects\":0,")
# A pistol and its rounds: G chooses the pistol (past the empty main-gun slot),
# R reloads it; the seven rounds come out of the box only once the wait is over.
dustward_new_game_script(app.script_reloads_a_pistol reload_a_pistol.txt reload_a_pistol ""
    "\"carried_units\":22,[^\n]*\"weapon_rounds\":-1[^\n]*\n[^\n]*\"carried_units\":22,[^\n]*\"weapon_rounds\":0[^\n]*\n[^\n]*\"carried_units\":22,[^\n]*\"weapon_rounds\":0[^\n]*\n[^\n]*\"carried_units\":15,[^\n]*\"weapon_rounds\":7")
# The fridge of the starting house searched with E: one container searched, and
# further presses find it searched (what it holds, if anything, is the roll's).
dustward_new_game_script(app.script_loots_a_container loot_a_container.txt loot_a_container ""
    "\"containers_looted\":0,[^\n]*\n[^\n]*\"containers_looted\":1,[^\n]*\n[^\n]*\"containers_looted\":1,")
# Saved by a script and continued: the same world_hash on both sides; a damaged
# save makes --continue refuse in one line and keeps the file.
add_test(NAME app.script_saves_and_continues
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:dustward>
            -DSCRIPT=${DUSTWARD_SCRIPTS}/save_and_continue.txt
            -DSAVES=${CMAKE_BINARY_DIR}/test_saves/save_and_continue
            -P ${CMAKE_SOURCE_DIR}/cmake/SaveAndContinue.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
# Settings changed in the settings window are there again after a restart.
add_test(NAME app.script_settings_survive_a_restart
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:dustward>
            -DFIRST=${DUSTWARD_SCRIPTS}/change_settings.txt
            -DSECOND=${DUSTWARD_SCRIPTS}/change_settings_again.txt
            -DSAVES=${CMAKE_BINARY_DIR}/test_saves/settings_restart
            -P ${CMAKE_SOURCE_DIR}/cmake/SettingsRestart.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
# A game saved at the wheel continues there: in the car, with the same
# vehicles, fuel and world.
add_test(NAME app.script_saves_at_the_wheel_and_continues
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:dustward>
            -DSCRIPT=${DUSTWARD_SCRIPTS}/drive_save_and_continue.txt
            -DSAVES=${CMAKE_BINARY_DIR}/test_saves/drive_save_and_continue
            -P ${CMAKE_SOURCE_DIR}/cmake/DriveSaveAndContinue.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
# Driving: a car spawned beside the player is entered, started and driven north
# until the starting house stops it; the player gets out at the same spot.
dustward_new_game_script(app.script_drives_a_car drive_a_car.txt drive_a_car ""
    "\"in_vehicle\":1,.*\n.*\"in_vehicle\":1,.*\"player_y\":-103\\.8[12].*\n.*\"in_vehicle\":0,.*\"player_x\":142\\.62")
