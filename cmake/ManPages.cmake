# Man pages and the changelog are installed gzipped, as Debian keeps them; the
# build makes the .gz files.
find_program(BANNERLY_GZIP gzip REQUIRED)
file(GLOB man_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.[1-8])
set(man_outputs)
foreach(page ${man_sources})
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE ".*\\.([1-8])$" "\\1" section ${name})
  set(out ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${BANNERLY_GZIP} -9 -n -c ${page} > ${out}
    DEPENDS ${page} VERBATIM)
  list(APPEND man_outputs ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
# The package's changelog, gzipped as Debian keeps it (a native package's name).
set(changelog_out ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_out}
  COMMAND ${BANNERLY_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/changelog > ${changelog_out}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/changelog VERBATIM)
install(FILES ${changelog_out} DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(man_pages ALL DEPENDS ${man_outputs} ${changelog_out})
