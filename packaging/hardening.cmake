# Debian's hardening for the programs of an optimised native build (the one a
# package is made from): the flags of `dpkg-buildflags` with every hardening
# feature on (fortified functions, stack protector, read-only relocations,
# immediate binding). Our build type keeps choosing the optimisation and the
# debug information; a warning the flags make an error stays a warning unless
# DRESSUP_WERROR is on. Without dpkg-buildflags (dpkg-dev) nothing is added.
option(DRESSUP_HARDEN "Build with the hardening flags of dpkg-buildflags" ON)
if(NOT DRESSUP_HARDEN OR DRESSUP_SANITIZE OR DRESSUP_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()  # fortified functions need optimisation; the sanitizers bring checks of their own
endif()
find_program(DRESSUP_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DRESSUP_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found (dpkg-dev): building without Debian's hardening")
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS CFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${DRESSUP_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type's -O and -g stay; the source paths stay as they are.
  list(FILTER flags EXCLUDE REGEX "^(-O.*|-g.*|-ffile-prefix-map=.*)$")
  if(NOT DRESSUP_WERROR)
    list(TRANSFORM flags REPLACE "^-Werror=" "-W")
  endif()
  set(hardening_${kind} ${flags})
endforeach()
add_compile_options(${hardening_CPPFLAGS})
foreach(language CXX C)
  foreach(flag ${hardening_${language}FLAGS})
    add_compile_options($<$<COMPILE_LANGUAGE:${language}>:${flag}>)
  endforeach()
endforeach()
add_link_options(${hardening_LDFLAGS})
