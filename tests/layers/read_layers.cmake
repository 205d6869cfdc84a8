# Reads LAYERS ("state=|ads=state|menus=state,ads|...", as tests/layers/
# CMakeLists.txt passes it) into `folders` and, for each folder, the game
# folders its library links, `deps_<folder>`.
string(REPLACE "|" ";" entries "${LAYERS}")
set(folders)
foreach(entry ${entries})
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${entry}")
  list(APPEND folders ${CMAKE_MATCH_1})
  string(REPLACE "," ";" deps_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
