# Runs PROGRAM with ARGS (separated by commas) and fails unless it exits with 0 and its standard
# output matches EXPECTED.
string(REPLACE "," ";" ARGS "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} exited with ${code}")
endif()
if(NOT out MATCHES "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} ${ARGS} printed '${out}', not '${EXPECTED}'")
endif()
