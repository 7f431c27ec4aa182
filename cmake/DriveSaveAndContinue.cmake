# A scripted new game that quits at the wheel with --save-on-exit, then
# --continue for one frame: the player must be back in the car, and the
# vehicles, the car's fuel and the world_hash must be those of the save.
# Called with -DGAME= -DSCRIPT= -DSAVES= (a folder of its own).
file(REMOVE_RECURSE ${SAVES})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(keys in_vehicle vehicles vehicle_fuel world_hash)

# The values of `keys` in the last stats line of `output`, as a list.
function(last_stats output out)
    string(REGEX MATCH "{[^\n]*}\n$" line "${output}")
    set(values "")
    foreach(key ${keys})
        string(REGEX MATCH "\"${key}\":(\"[0-9a-f]+\"|[-0-9.e]+)" _ "${line}")
        list(APPEND values "${key}=${CMAKE_MATCH_1}")
    endforeach()
    set(${out} "${values}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${GAME} --headless --new-game --seed 7 --data-dir ${SAVES}
                        --script ${SCRIPT} --save-on-exit --stats
                OUTPUT_VARIABLE played RESULT_VARIABLE played_rc)
last_stats("${played}" saved)
if(NOT played_rc EQUAL 0 OR
   NOT saved MATCHES "^in_vehicle=1;vehicles=[1-9][0-9]*;vehicle_fuel=[0-9.e-]+;world_hash=\"[0-9a-f]+\"$")
    message(FATAL_ERROR "the scripted drive failed (${played_rc}): ${saved}\n${played}")
endif()

execute_process(COMMAND ${GAME} --headless --continue --data-dir ${SAVES} --frames 1 --stats
                OUTPUT_VARIABLE continued RESULT_VARIABLE continued_rc)
last_stats("${continued}" restored)
if(NOT continued_rc EQUAL 0 OR NOT restored STREQUAL saved)
    message(FATAL_ERROR "continued with ${restored}, saved ${saved}:\n${continued}")
endif()
file(REMOVE_RECURSE ${SAVES})
