# cpack -G DEB: a Debian package of the installed files, with the shared
# library dependencies worked out by dpkg-shlibdeps.

# The doc folder a Debian package must have: the licence in the Debian
# copyright format (made from LICENSE, so the terms stand in one place), the
# changelog, and the README.
set(HUELOOM_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/hueloom)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_line "${licence}")
set(HUELOOM_LICENCE_HOLDER "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" terms "${licence}")
string(REGEX REPLACE "\n+$" "" terms "${terms}")
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms " ${terms}")
set(HUELOOM_LICENCE_TERMS "${terms}")
configure_file(${PROJECT_SOURCE_DIR}/docs/debian/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright @ONLY)
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
find_program(HUELOOM_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${HUELOOM_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/debian/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/debian/changelog
  VERBATIM)
add_custom_target(hueloom_changelog ALL DEPENDS ${changelog})
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${changelog} ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${HUELOOM_DOC_DIR})

set(CPACK_PACKAGE_NAME hueloom)
set(CPACK_PACKAGE_VENDOR "${HUELOOM_AUTHOR_NAME}")
set(CPACK_PACKAGE_CONTACT "${HUELOOM_AUTHOR_NAME} <${HUELOOM_AUTHOR_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn a few lines of text into HTML with a colour gradient")
set(CPACK_PACKAGE_HOMEPAGE_URL "${HUELOOM_HOME_PAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION [[
Hueloom makes gradient-coloured text for web pages, forums and mail. Type a
few lines, pick a first, a last and a background colour and one of four
directions, and every character gets its own colour on a straight gradient: a
preview shows it, and the HTML is on the clipboard, ready to paste. The
interface is in English or Russian.
.
The command-line program hueloom-html gives the same HTML for scripts and
pipelines.]])
# The programs are stripped as they go into the package. (CPack's own
# debug-symbol package lists absolute paths in its md5sums, which dpkg and
# lintian reject, so the debugging information stays in the build tree.)
find_program(CPACK_STRIP_PROGRAM strip REQUIRED)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPrograms.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fixed-pitch font every machine must measure alike, the opener that the
# About box's links go through, and ICU, which the programs load only when a
# paragraph needs its line rules, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils, libicu${HUELOOM_ICU_MAJOR}")
# Qt's own Russian texts (the question's Yes and No).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
