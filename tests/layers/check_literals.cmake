# cmake -DSOURCE_DIR=DIR -P check_literals.cmake
# Fails, naming each file and line, on a colour literal in scenes/ outside
# the scene kit's palette (scenes/kit.h, scenes/kit.cpp), or on the canvas's
# size written as a number anywhere but engine/platform's constants
# (engine/platform/graphics.h). Comments are not looked at.
cmake_minimum_required(VERSION 3.20)
set(number "-?[0-9.]+f?")
set(colour "\\{ *${number} *, *${number} *, *${number} *, *${number} *\\}|Color *[{(] *-?[0-9]")
set(canvas "(^|[^0-9A-Za-z_.])(1080|1920)([^0-9]|$)")

set(faults)
# Reads a file's code lines, without their comments, into `out`.
function(code_lines source out)
  file(STRINGS ${source} raw)
  set(lines)
  foreach(line ${raw})
    string(REGEX REPLACE "//.*$" "" line "${line}")
    string(REPLACE ";" "," line "${line}")  # keeps the list in one piece a line
    list(APPEND lines "${line}")
  endforeach()
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE scene_sources ${SOURCE_DIR}/scenes/*.h ${SOURCE_DIR}/scenes/*.cpp)
foreach(source ${scene_sources})
  file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
  if(where MATCHES "^scenes/kit\\.(h|cpp)$")
    continue()
  endif()
  code_lines(${source} lines)
  foreach(line ${lines})
    if(line MATCHES "${colour}")
      string(STRIP "${line}" line)
      list(APPEND faults "${where}: a colour outside the kit: ${line}")
    endif()
  endforeach()
endforeach()

set(all_sources)
foreach(folder app bench engine game scenes services tools)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND all_sources ${found})
endforeach()
foreach(source ${all_sources})
  file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
  if(where STREQUAL "engine/platform/graphics.h")
    continue()
  endif()
  code_lines(${source} lines)
  foreach(line ${lines})
    if(line MATCHES "${canvas}")
      string(STRIP "${line}" line)
      list(APPEND faults "${where}: the canvas size as a number: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Literals outside their homes (use scenes/kit.h's look:: and kCanvasSize, or "
                      "engine::platform::kCanvasSize):\n  ${text}")
endif()
list(LENGTH all_sources count)
message(STATUS "Colours and the canvas size come from their homes in ${count} files")
