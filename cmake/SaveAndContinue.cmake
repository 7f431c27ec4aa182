# Runs the game twice on one data folder: a scripted new game that saves and
# quits, then --continue for one frame; both stats lines must carry the same
# world_hash. Then a damaged save must make --continue refuse with one line.
# Called with -DGAME= -DSCRIPT= -DSAVES= (a folder of its own).
file(REMOVE_RECURSE ${SAVES})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${GAME} --headless --new-game --seed 7 --data-dir ${SAVES}
                        --script ${SCRIPT} --save-on-exit --stats
                OUTPUT_VARIABLE played RESULT_VARIABLE played_rc)
string(REGEX MATCH "\"world_hash\":\"([0-9a-f]+)\"[^\n]*\n$" _ "${played}")
set(saved_hash ${CMAKE_MATCH_1})
string(REGEX MATCH "\"carried_units\":([0-9]+)[^\n]*\n$" _ "${played}")
set(saved_units ${CMAKE_MATCH_1})
if(NOT played_rc EQUAL 0 OR NOT saved_hash)
    message(FATAL_ERROR "the scripted run failed (${played_rc}):\n${played}")
endif()
if(NOT EXISTS ${SAVES}/Save)
    message(FATAL_ERROR "the scripted run wrote no save")
endif()

execute_process(COMMAND ${GAME} --headless --continue --data-dir ${SAVES} --frames 1 --stats
                OUTPUT_VARIABLE continued RESULT_VARIABLE continued_rc)
string(REGEX MATCH "\"world_hash\":\"([0-9a-f]+)\"" _ "${continued}")
if(NOT continued_rc EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL saved_hash)
    message(FATAL_ERROR "continued with world_hash ${CMAKE_MATCH_1}, saved ${saved_hash}:\n${continued}")
endif()
if(NOT continued MATCHES "\"carried_units\":${saved_units},")
    message(FATAL_ERROR "the continued game carries other units than the saved ${saved_units}")
endif()

file(WRITE ${SAVES}/Save "{\"Days\": \"three\"")
execute_process(COMMAND ${GAME} --headless --continue --data-dir ${SAVES} --frames 1
                OUTPUT_VARIABLE refused_out ERROR_VARIABLE refused RESULT_VARIABLE refused_rc)
string(REGEX MATCHALL "\n" lines "${refused}")
list(LENGTH lines line_count)
if(refused_rc EQUAL 0 OR NOT line_count EQUAL 1 OR NOT refused MATCHES "^Cannot continue: ")
    message(FATAL_ERROR "a damaged save gave status ${refused_rc} and:\n${refused}")
endif()
if(NOT EXISTS ${SAVES}/Save)
    message(FATAL_ERROR "the damaged save was not kept")
endif()
file(REMOVE_RECURSE ${SAVES})
