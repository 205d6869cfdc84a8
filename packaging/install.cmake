# Installs the game where a Linux desktop expects it, and packs it as a Debian
# package (cpack -G DEB in the build folder). The program finds its assets as
# ../share/dressup/assets beside it, so the installed tree can move.
include(GNUInstallDirs)

# The package's identity: stand-ins until the studio chooses the final values.
# Each is written here only; the files of packaging/*.in take them.
#   The desktop's id of the game (desktop entry, icon, AppStream metadata).
set(DRESSUP_APP_ID org.dressup.DressUp)
#   Who answers for the package (Debian's Maintainer field, the change log).
set(DRESSUP_MAINTAINER "Dress-up developers <dressup@example.org>")
#   The game's licence, as an SPDX expression (AppStream, Debian's copyright file).
set(DRESSUP_LICENSE LicenseRef-proprietary)

# The change log dates its entry as RFC 2822 wants it ("Wed, 23 Dec 2026
# 12:00:00 +0000"): the weekday by Sakamoto's rule.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${DRESSUP_RELEASE_DATE}")
set(year ${CMAKE_MATCH_1})
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
math(EXPR m "${month} - 1")
set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET offsets ${m} offset)
list(GET months ${m} month_name)
set(y ${year})
if(month LESS 3)
  math(EXPR y "${year} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
list(GET weekdays ${weekday} weekday_name)
set(DRESSUP_RELEASE_DATE_RFC2822 "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(filled ${PROJECT_BINARY_DIR}/packaging)  # the files with the values in
foreach(file dressup.desktop dressup.metainfo.xml changelog copyright dressup.6)
  configure_file(${packaging}/${file}.in ${filled}/${file} @ONLY)
endforeach()

install(TARGETS dressup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/assets
  PATTERN README.md EXCLUDE)
install(FILES ${filled}/dressup.desktop RENAME ${DRESSUP_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg RENAME ${DRESSUP_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${filled}/dressup.metainfo.xml RENAME ${DRESSUP_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian keeps a package's copyright and its compressed change log and manual
# page beside it; gzip -n leaves out the time so that the package is the same
# from one build to the next.
find_program(DRESSUP_GZIP gzip REQUIRED)
foreach(doc ${filled}/changelog ${filled}/dressup.6)
  cmake_path(GET doc FILENAME name)
  add_custom_command(OUTPUT ${name}.gz
    COMMAND ${DRESSUP_GZIP} -9nc ${doc} > ${name}.gz
    DEPENDS ${doc})
endforeach()
add_custom_target(dressup_docs ALL DEPENDS changelog.gz dressup.6.gz)
install(FILES ${filled}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dressup.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME dressup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DRESSUP_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up game for children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps those in /usr/games, and the program lives in bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION "Dress a doll in eighteen categories and enter the look in a
 fashion contest against a randomly dressed opponent, or keep it in an
 archive. Coins, gems and a daily streak unlock more items.")
include(CPack)
