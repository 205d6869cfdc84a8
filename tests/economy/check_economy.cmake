# cmake -DTOOL=... -DARGS="a;b" -DEXIT=N -DEXPECT="regex;regex" -P check_economy.cmake
# Runs the economy tool and fails unless it exits with EXIT and its report
# (what it prints and what it complains of) matches every regular expression
# of EXPECT.
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE report
                ERROR_VARIABLE errors)
if(NOT status EQUAL ${EXIT})
  message(FATAL_ERROR "economy exited with ${status}, not ${EXIT}:\n${report}${errors}")
endif()
set(report "${report}${errors}")
foreach(pattern ${EXPECT})
  if(NOT report MATCHES "${pattern}")
    message(FATAL_ERROR "the report lacks \"${pattern}\":\n${report}")
  endif()
endforeach()
message(STATUS "${report}")
