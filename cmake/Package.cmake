# `make package`: a Debian package of what `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bannerly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "BANNERLY developers <bannerly@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "banner-letter maker for the terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "BANNERLY turns a typed line into big six-row banner letters in one of 24 fonts,\n\
shown on a full-screen 80x25 colour text screen and appended to the text file BL.TXT;\n\
its command-line face makes banners from arguments and pipes, as UTF-8 or HTML.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Folders the system already owns stay out of the package's list.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
