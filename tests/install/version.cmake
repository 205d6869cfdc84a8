# The one version of the top CMakeLists.txt is what the program, the AppStream
# release, the manual page and the change log say:
#   cmake -DGAME=... -DVERSION=... -DFILLED=<build>/packaging -P version.cmake
execute_process(COMMAND ${GAME} --version RESULT_VARIABLE code OUTPUT_VARIABLE out
  ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT out STREQUAL "dressup ${VERSION}\n")
  message(FATAL_ERROR "dressup --version gave exit code ${code} and \"${out}${err}\", "
    "not \"dressup ${VERSION}\"")
endif()
foreach(check
    "dressup.metainfo.xml|<release version=\"${VERSION}\" date=\"[0-9]+-[0-9]+-[0-9]+\"/>"
    "dressup.6|^\\.TH DRESSUP 6 [0-9]+-[0-9]+-[0-9]+ \"dressup ${VERSION}\""
    "changelog|^dressup \\(${VERSION}\\) unstable;.*\n -- .*  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ ")
  string(REPLACE "|" ";" check "${check}")
  list(GET check 0 file)
  list(GET check 1 pattern)
  file(READ ${FILLED}/${file} text)
  string(REPLACE "." "\\." escaped "${VERSION}")
  string(REPLACE "${VERSION}" "${escaped}" pattern "${pattern}")
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${file} does not give the version ${VERSION}:\n${text}")
  endif()
endforeach()
