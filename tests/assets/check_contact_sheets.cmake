# cmake -DTOOL=... -DASSETS=DIR -DOUT=DIR -P check_contact_sheets.cmake
# Draws the contact sheets (tools/contact_sheet) into OUT and fails when the
# tool fails (a picture that does not load) or a category's sheet is missing:
# each category alone, and with the rest of a look worn (a room behind it).
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} ${ASSETS} ${OUT} RESULT_VARIABLE status OUTPUT_QUIET
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "contact_sheet failed (${status}):\n${errors}")
endif()
file(READ ${ASSETS}/tables/catalogue.json catalogue)
string(JSON count LENGTH "${catalogue}" categories)
math(EXPR last "${count} - 1")
set(missing)
foreach(i RANGE ${last})
  string(JSON name GET "${catalogue}" categories ${i} name)
  foreach(sheet sheet_${name}.png sheet_${name}_dressed.png)
    if(NOT EXISTS ${OUT}/${sheet})
      list(APPEND missing ${sheet})
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "contact sheets not drawn: ${missing}")
endif()
message(STATUS "contact sheets of ${count} categories in ${OUT}")
