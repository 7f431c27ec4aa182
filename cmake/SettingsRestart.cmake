# Settings changed by taps survive a restart: a first run changes them in the
# settings window and quits; a second run on the same folder finds them applied
# (its one tap turns the stored debug mode off again, and what it writes keeps
# the rest). Called with -DGAME= -DFIRST= -DSECOND= -DSAVES= (a folder of its own).
file(REMOVE_RECURSE ${SAVES})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
foreach(script ${FIRST} ${SECOND})
    execute_process(COMMAND ${GAME} --headless --size 1280x720 --data-dir ${SAVES}
                            --script ${script}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${SAVES}/Settings)
        message(FATAL_ERROR "${script} ended with ${rc} and no settings file:\n${out}${err}")
    endif()
    file(READ ${SAVES}/Settings stored)
    if(script STREQUAL FIRST)
        set(first_stored "${stored}")
    endif()
endforeach()
foreach(expected "\"DebugMode\": true" "\"UseFPSCounter\": true" "\"AutoDoors\": false"
                 "\"MainVolume\": -[3-7][0-9]," "\"Action\": \"PickUp\"" "\"Key\": \"Q\"")
    if(NOT first_stored MATCHES "${expected}")
        message(FATAL_ERROR "the first run stored no ${expected}:\n${first_stored}")
    endif()
endforeach()
foreach(expected "\"DebugMode\": false" "\"UseFPSCounter\": true" "\"AutoDoors\": false"
                 "\"MainVolume\": -[3-7][0-9]," "\"Key\": \"Q\"")
    if(NOT stored MATCHES "${expected}")
        message(FATAL_ERROR "after the restart the settings hold no ${expected}:\n${stored}")
    endif()
endforeach()
file(REMOVE_RECURSE ${SAVES})
