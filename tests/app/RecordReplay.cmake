execute_process(COMMAND ${PROGRAM} --headless --frames 20 --input ${SCRIPT} --record ${OUTPUT}
                        --data-dir ${DATA}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "run failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRIPT} ${OUTPUT} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "the recorded input differs from the script")
endif()
