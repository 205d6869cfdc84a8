# cmake -DSOURCE_DIR=DIR -P check_instances.cmake
# Fails, naming each file and line, when code of game/ or scenes/ reaches a
# screen controller through its class-wide Instance field: the scenes hand
# each controller the ones it works with. The save state (game/state) keeps
# reaching the archive editing context, GameManager, as the design has it;
# tests and tools look from outside and may use any Instance.
cmake_minimum_required(VERSION 3.20)
set(controllers DressUp GameManager ButtonScript RewardScript ScoringAndComparing CoinHandler
                VsAnimPlay DressUpDailyReward ArchivesClone)
list(JOIN controllers "|" names)
file(GLOB_RECURSE sources ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp ${SOURCE_DIR}/scenes/*.h
     ${SOURCE_DIR}/scenes/*.cpp)
set(faults)
foreach(source ${sources})
  file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
  if(where MATCHES "^game/state/")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "(^|[^A-Za-z0-9_])(${names})::Instance")
  foreach(line ${lines})
    string(REPLACE ";" "" line "${line}")  # a ";" would split the list of faults
    string(STRIP "${line}" line)
    list(APPEND faults "${where}: ${line}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Controllers found through Instance (hand them over in the scene):\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "No controller of ${count} game and scene files is found through Instance")
