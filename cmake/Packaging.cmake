# cpack -G DEB: a Debian package of the installed files, with the shared
# library dependencies worked out by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME hueloom)
set(CPACK_PACKAGE_VENDOR "The Hueloom authors")
set(CPACK_PACKAGE_CONTACT "The Hueloom authors <hueloom@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn a few lines of text into HTML with a colour gradient")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/hueloom")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fixed-pitch font every machine must measure alike, and the opener that
# the About box's links go through.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
# Qt's own Russian texts (the question's Yes and No).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
