# A headless run of uneven frames (as a device's are) recorded as a replay, then played back by
# the simulator: the replay carries the script's input as it was, and the two runs trace the same
# game, line for line, to the level's win.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PROGRAM} --headless --frames 2000 --seed 5 --input ${SCRIPT}
                        --frame-seconds 0.012,0.02,0.031,0.0167 --record ${WORK}/run.replay
                        --trace ${WORK}/recorded.jsonl --data-dir ${WORK}/data
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "run failed: ${result}\n${errors}")
endif()
file(STRINGS ${WORK}/run.replay events REGEX "\"type\"")
file(STRINGS ${SCRIPT} scripted)
string(REPLACE " " "" scripted "${scripted}")
string(REPLACE " " "" events "${events}")
if(NOT events STREQUAL scripted)
  message(FATAL_ERROR "the replay's input differs from the script:\n${events}\n${scripted}")
endif()
execute_process(COMMAND ${PROGRAM} sim --replay ${WORK}/run.replay --trace ${WORK}/replayed.jsonl
                RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "replay failed: ${result}\n${errors}")
endif()
if(NOT summary MATCHES "\"outcome\":\"win\"")
  message(FATAL_ERROR "the replay did not reach the win:\n${summary}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/recorded.jsonl
                        ${WORK}/replayed.jsonl RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "the replay's trace differs from the recorded run's")
endif()
