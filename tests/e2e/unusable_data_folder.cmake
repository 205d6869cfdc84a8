# The game started on a data folder that cannot be created (a file stands in
# its way) says so in one message and stops with exit code 5 before anything
# plays: no log, no screenshot.
#   cmake -DGAME=... -DWORK=... -P unusable_data_folder.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "x")
foreach(folder ${WORK}/a-file/data ${WORK}/a-file)
  execute_process(COMMAND ${GAME} --headless --data-dir ${folder}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(REGEX MATCHALL "dressup: " said "${err}")
  list(LENGTH said messages)
  if(NOT code EQUAL 5 OR NOT messages EQUAL 1 OR NOT err MATCHES "data folder cannot be used: ")
    message(FATAL_ERROR "${folder}: exit code ${code}, messages:\n${err}")
  endif()
  if(NOT out STREQUAL "" OR EXISTS ${WORK}/a-file/data)
    message(FATAL_ERROR "${folder}: the game played: ${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
