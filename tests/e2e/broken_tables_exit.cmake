# The game started on a content table with a price of 1e20 stops at once
# with exit code 3 and a message naming the file and the field:
#   cmake -DGAME=... -DASSETS=... -DWORK=... -P broken_tables_exit.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(COPY ${ASSETS}/tables DESTINATION ${WORK})
file(READ ${WORK}/tables/catalogue.json catalogue)
string(REGEX REPLACE "\"coins\": [1-9][0-9]*" "\"coins\": 1e20" catalogue "${catalogue}")
file(WRITE ${WORK}/tables/catalogue.json "${catalogue}")
set(ENV{DRESSUP_ASSETS_DIR} ${WORK})
execute_process(COMMAND ${GAME} --headless --frames 1 --data-dir ${WORK}/data
  RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
file(REMOVE_RECURSE ${WORK})
if(NOT code EQUAL 3)
  message(FATAL_ERROR "exit code ${code}, not 3; it said: ${err}")
endif()
if(NOT err MATCHES "tables/catalogue.json: categories\\[[0-9]+\\]\\.items\\[[0-9]+\\]\\.coins: must be a whole number")
  message(FATAL_ERROR "the message names no file and field: ${err}")
endif()
