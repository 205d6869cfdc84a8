# cmake -DPYTHON=... -DSOURCE_DIR=DIR -DOUT=DIR -P check_generated.cmake
# Runs the art and table generator (tools/art/generate.py, whose content
# decisions are in tools/art/tables.py) into OUT and fails, naming the files,
# when what it writes differs from the committed assets/tables and
# assets/sprites: a table edited by hand, or a generator changed without its
# output committed.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/art/generate.py ${OUT} RESULT_VARIABLE status
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tools/art/generate.py failed (${status})")
endif()
set(faults)
foreach(folder tables sprites)
  file(GLOB_RECURSE made RELATIVE ${OUT}/${folder} ${OUT}/${folder}/*)
  foreach(rel ${made})
    set(committed ${SOURCE_DIR}/assets/${folder}/${rel})
    if(NOT EXISTS ${committed})
      list(APPEND faults "assets/${folder}/${rel} is made by the generator but not committed")
    else()
      file(SHA256 ${OUT}/${folder}/${rel} made_hash)
      file(SHA256 ${committed} committed_hash)
      if(NOT made_hash STREQUAL committed_hash)
        list(APPEND faults "assets/${folder}/${rel} differs from what the generator makes")
      endif()
    endif()
  endforeach()
endforeach()
# Every committed picture comes from the generator (the tables folder also
# holds the strings and sounds tables, which are written elsewhere).
file(GLOB_RECURSE committed_sprites RELATIVE ${SOURCE_DIR}/assets/sprites
     ${SOURCE_DIR}/assets/sprites/*)
foreach(rel ${committed_sprites})
  if(NOT EXISTS ${OUT}/sprites/${rel})
    list(APPEND faults "assets/sprites/${rel} is committed but the generator does not make it")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The generated assets are not what is committed "
                      "(run python3 tools/art/generate.py):\n  ${text}")
endif()
list(LENGTH made count)
message(STATUS "The generator makes the committed tables and ${count} pictures")
