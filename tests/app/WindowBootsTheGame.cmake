# The window (in a virtual display) passes the logo and loading scenes into level 1 with no studio
# settings anywhere: it plays on and names the missing settings once.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
                        ${PROGRAM} --frames 600 --log --data-dir ${DATA}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "run failed: ${result}\n${out}")
endif()
if(NOT out MATCHES "level started 1")
  message(FATAL_ERROR "level 1 never started:\n${out}")
endif()
string(REGEX MATCHALL "Platform settings is null" missing "${out}")
list(LENGTH missing count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the missing settings were logged ${count} times:\n${out}")
endif()
