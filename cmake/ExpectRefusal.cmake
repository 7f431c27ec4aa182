# Runs the game with arguments it must refuse (ctest -P script): the exit code
# must not be 0 and standard error must match EXPECT; with ONE_LINE it must be
# that one line alone, the refusal coming before anything runs.
#   -DGAME=<executable> -DARGS=<arguments joined by |> -DEXPECT=<regex> [-DONE_LINE=ON]
#   [-DALONE=<folder>]: run a copy of the game in that (emptied) folder, with
#   nothing beside it.
string(REPLACE "|" ";" args "${ARGS}")
if(ALONE)
    file(REMOVE_RECURSE ${ALONE})
    file(MAKE_DIRECTORY ${ALONE})
    file(COPY ${GAME} DESTINATION ${ALONE})
    get_filename_component(name ${GAME} NAME)
    set(GAME ${ALONE}/${name})
endif()
execute_process(COMMAND ${GAME} ${args}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(ALONE)
    file(REMOVE_RECURSE ${ALONE})
endif()
if(code EQUAL 0)
    message(FATAL_ERROR "exit 0 for ${ARGS}: it should have been refused\n${out}${err}")
endif()
if(NOT err MATCHES "${EXPECT}")
    message(FATAL_ERROR "standard error does not say \"${EXPECT}\" (exit ${code}):\n${err}")
endif()
string(STRIP "${err}" stripped)
if(ONE_LINE AND stripped MATCHES "\n")
    message(FATAL_ERROR "the refusal takes more than one line:\n${err}")
endif()
message(STATUS "refused (exit ${code}): ${stripped}")
