# The window (in a virtual display, at its 540x960 size) plays level 1 from a script: a tap starts
# it, the runner reaches the bonus and wins, and a click on the win screen's Next button loads
# level 2. The run is recorded with its real, uneven frame times; played back by the simulator it
# traces the same game line for line. Only the log's lines about the machine (no sound device,
# no studio settings for the window's analytics) are the window's own.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
                        ${PROGRAM} --frames 2100 --log --data-dir ${WORK}/data --input ${SCRIPT}
                        --record ${WORK}/window.replay --trace ${WORK}/window.jsonl
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "run failed: ${result}\n${out}")
endif()
if(NOT out MATCHES "level completed 1.*level started 2")
  message(FATAL_ERROR "level 1 was not won or level 2 did not follow:\n${out}")
endif()
execute_process(COMMAND ${PROGRAM} sim --replay ${WORK}/window.replay --trace ${WORK}/replayed.jsonl
                RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "replay failed: ${result}\n${errors}")
endif()
file(STRINGS ${WORK}/window.jsonl recorded)
file(STRINGS ${WORK}/replayed.jsonl replayed)
list(FILTER recorded EXCLUDE REGEX "\"type\":\"(warning|error)\"")
list(FILTER replayed EXCLUDE REGEX "\"type\":\"(warning|error)\"")
list(LENGTH recorded lines)
if(lines LESS 20 OR NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the replay's trace differs from the window's: see ${WORK}")
endif()
