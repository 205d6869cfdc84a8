# A first run without a display plays the tour in a data folder of its own and
# writes the dressed doll and the reward there; the player's own data folder
# keeps no progress of it:
#   cmake -DGAME=... -DWORK=... -P tour.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy
    ${GAME} --data-dir ${WORK}/data
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code EQUAL 0 OR NOT out MATCHES "The tour is played: the dressed doll is in ${WORK}/data/tour/dressed.png")
  message(FATAL_ERROR "exit code ${code}:\n${out}\n${err}")
endif()
foreach(shot dressed reward)
  # A PNG of 1080 x 1920: the signature, then the header's width and height.
  file(READ ${WORK}/data/tour/${shot}.png head LIMIT 24 HEX)
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d494844520000043800000780")
    message(FATAL_ERROR "${shot}.png is not a 1080 x 1920 picture: ${head}")
  endif()
endforeach()
file(READ ${WORK}/data/tour/SavedGame.json save)
string(JSON matches GET "${save}" PlayMatches)
if(NOT matches EQUAL 1 OR EXISTS ${WORK}/data/SavedGame.json)
  message(FATAL_ERROR "the tour played ${matches} contests, or in the player's own folder")
endif()
file(REMOVE_RECURSE ${WORK})
