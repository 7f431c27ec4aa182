# Bad command lines are refused with one line on standard error and a non-zero
# exit, before anything runs. Each call is one row: name, what the line must say,
# the arguments. --headless makes a wrongly accepted line run (and exit 0).

set(DUSTWARD_REFUSAL_DIR ${CMAKE_BINARY_DIR}/refusals)
file(MAKE_DIRECTORY ${DUSTWARD_REFUSAL_DIR})
file(WRITE ${DUSTWARD_REFUSAL_DIR}/a_file "not a folder\n")

function(dustward_refusal name expect)
    list(JOIN ARGN "|" joined)
    add_test(NAME app.refuses_${name}
        COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:dustward> "-DARGS=${joined}"
                "-DEXPECT=${expect}" -DONE_LINE=${DUSTWARD_REFUSAL_ONE_LINE}
                -DALONE=${DUSTWARD_REFUSAL_ALONE} -P ${CMAKE_SOURCE_DIR}/cmake/ExpectRefusal.cmake)
    set_tests_properties(app.refuses_${name} PROPERTIES
        ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

set(shot ${DUSTWARD_REFUSAL_DIR}/refused.png)
set(file ${DUSTWARD_REFUSAL_DIR}/a_file)
set(missing ${DUSTWARD_REFUSAL_DIR}/missing)
set(DUSTWARD_REFUSAL_ONE_LINE ON)
dustward_refusal(size_wider_than_16384 "--size wants WxH" --screenshot ${shot} --size 16385x16)
dustward_refusal(size_beyond_the_pixel_limit "--size wants WxH" --screenshot ${shot} --size 16384x8192)
dustward_refusal(size_zero "--size wants WxH" --screenshot ${shot} --size 0x720)
dustward_refusal(seed_beyond_64_bits "--seed" --headless --seed 18446744073709551616)
dustward_refusal(seed_negative "--seed" --headless --seed -1)
dustward_refusal(frames_negative "--frames" --headless --frames -1)
dustward_refusal(frames_beyond_the_bound "--frames" --headless --frames 1000000001)
dustward_refusal(frames_beyond_64_bits "--frames" --headless --frames 99999999999999999999)
dustward_refusal(game_minutes_negative "--game-minutes" --headless --game-minutes -5)
dustward_refusal(game_minutes_beyond_the_bound "--game-minutes" --headless --game-minutes 1000001)
dustward_refusal(world_size_negative "--world-size" --headless --world-size -5)
dustward_refusal(world_size_3 "--world-size" --headless --world-size 3)
dustward_refusal(hour_nan "--hour" --headless --hour nan)
dustward_refusal(hour_beyond_24 "--hour" --headless --hour 24.5)
dustward_refusal(hour_negative "--hour" --headless --hour -1)
dustward_refusal(fps_negative "--fps" --headless --fps -1)
dustward_refusal(fps_not_offered "--fps" --headless --fps 45)
dustward_refusal(frames_not_a_number "--frames" --headless --frames 12abc)
dustward_refusal(assets_file "--assets .*: not a folder" --headless --assets ${file})
dustward_refusal(assets_missing "--assets .*: no such folder" --headless --assets ${missing})
dustward_refusal(content_file "--content .*: not a folder" --headless --content ${file})
dustward_refusal(content_missing "--content .*: no such folder" --headless --content ${missing})
dustward_refusal(content_without_items "--content .*: holds no items/ folder"
    --headless --content ${DUSTWARD_REFUSAL_DIR})
dustward_refusal(data_dir_file "--data-dir" --headless --data-dir ${file})
# A copy of the game with no folders beside it (nor a share folder) says where it looked.
set(DUSTWARD_REFUSAL_ALONE ${DUSTWARD_REFUSAL_DIR}/alone/bin)
dustward_refusal(to_start_without_its_content
    "No content folder found \\(looked in .*/alone/bin/data, .*/alone/share/dustward/data\\)" --headless)
set(DUSTWARD_REFUSAL_ALONE "")
# The game runs (and logs) first here; the failed write must still fail the run.
set(DUSTWARD_REFUSAL_ONE_LINE OFF)
dustward_refusal(screenshot_on_a_full_disk "Could not save /dev/full"
    --screenshot /dev/full --frames 1 --size 64x36)
# A broken asset manifest (its page image is missing) is listed, then the start refused.
set(broken_assets ${CMAKE_SOURCE_DIR}/tests/fixtures/broken_assets)
set(broken_assets_say "page.json: /image: 'page.png' is missing.*The game's assets have errors")
dustward_refusal(to_start_with_broken_assets "${broken_assets_say}"
    --headless --frames 1 --assets ${broken_assets})
dustward_refusal(a_screenshot_with_broken_assets "${broken_assets_say}"
    --screenshot ${shot} --frames 1 --size 64x36 --assets ${broken_assets})
# A script is read and checked before the game starts: a bad line is named by its number.
set(DUSTWARD_REFUSAL_ONE_LINE ON)
file(WRITE ${DUSTWARD_REFUSAL_DIR}/bad_script.txt "# looks fine at first\n0 stats\n1 jump\n")
dustward_refusal(script_with_a_bad_line "bad_script.txt:3: no action is named \"jump\""
    --headless --new-game --script ${DUSTWARD_REFUSAL_DIR}/bad_script.txt)
dustward_refusal(script_missing "missing: cannot read the script"
    --headless --script ${missing})
dustward_refusal(script_that_is_a_folder "cannot read the script"
    --headless --script ${DUSTWARD_REFUSAL_DIR})
# Numbers no game needs would make infinite floats or runs that never end.
file(WRITE ${DUSTWARD_REFUSAL_DIR}/endless_drag.txt "0 drag 0 0 1 1 1e39\n")
dustward_refusal(script_with_an_endless_drag "endless_drag.txt:1: drag wants five numbers"
    --headless --script ${DUSTWARD_REFUSAL_DIR}/endless_drag.txt)
dustward_refusal(headless_size_zero "--size wants WxH" --headless --frames 1 --size 0x0)
