# `make package`: a Debian package of what `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bannerly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The maintainer of the changelog's last entry.
set(CPACK_PACKAGE_CONTACT "BANNERLY maintainers <bannerly@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "banner-letter maker for the terminal")
# Lines of at most 80 columns, as Debian's policy asks.
set(CPACK_PACKAGE_DESCRIPTION
    "BANNERLY turns a typed line into big six-row banner letters in one of\n\
24 fonts, shown on a full-screen 80x25 colour text screen and appended to\n\
the text file BL.TXT; its command-line face makes banners from arguments\n\
and pipes, as UTF-8 text, HTML, SVG, PNG or code comments.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PNG painter draws a picture's text in the system's monospace font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
# Folders the system already owns stay out of the package's list.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
