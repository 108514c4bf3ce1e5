# What `make install` and `make package` deliver: the program, its data folder, the manual
# page, the bash completion and the documents a Debian package must have. An installed program
# finds the data folder in ../share/korva beside its bin/ folder.
include(GNUInstallDirs)

# The manual page, written in scdoc; Debian's scdoc turns it into roff.
find_program(SCDOC scdoc)
if(NOT SCDOC)
  message(FATAL_ERROR "scdoc makes the manual page: scripts/setup.sh installs it")
endif()
set(KORVA_MANPAGE_SOURCE ${CMAKE_SOURCE_DIR}/doc/korva.1.scd)
set(KORVA_MANPAGE ${CMAKE_BINARY_DIR}/doc/korva.1)
add_custom_command(
  OUTPUT ${KORVA_MANPAGE} ${KORVA_MANPAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "\"$0\" < \"$1\" > \"$2\"" ${SCDOC} ${KORVA_MANPAGE_SOURCE} ${KORVA_MANPAGE}
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${KORVA_MANPAGE} ${KORVA_MANPAGE}.gz
  DEPENDS ${KORVA_MANPAGE_SOURCE}
  COMMENT "Writing the manual page korva(1)"
  VERBATIM)
# The package's change log, of the project's version, compressed as Debian wants it (no name
# or time in the header).
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
set(KORVA_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${KORVA_CHANGELOG}
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_BINARY_DIR}/doc/changelog
          ${KORVA_CHANGELOG}
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
  COMMENT "Compressing the change log"
  VERBATIM)
add_custom_target(korva_docs ALL DEPENDS ${KORVA_MANPAGE}.gz ${KORVA_CHANGELOG})

# Under PREFIX=~/.local the delivered folder would be the user's own home, and every install
# would write the delivered samples and price books over the user's changed ones: refused.
install(CODE "set(KORVA_DATA_DESTINATION \"${CMAKE_INSTALL_DATADIR}/korva\")")
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    set(home "")
    if(NOT "$ENV{KORVA_HOME}" STREQUAL "")
      set(home "$ENV{KORVA_HOME}")
    elseif(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
      set(home "$ENV{XDG_DATA_HOME}/korva")
    elseif(NOT "$ENV{HOME}" STREQUAL "")
      set(home "$ENV{HOME}/.local/share/korva")
    endif()
    get_filename_component(data "${CMAKE_INSTALL_PREFIX}/${KORVA_DATA_DESTINATION}" REALPATH)
    get_filename_component(home "${home}" REALPATH)
    if(NOT "${home}" STREQUAL "" AND data STREQUAL home)
      message(FATAL_ERROR "${data} is your KORVA home, where your estimates and price books are "
                          "kept: installing there would write over them. Choose another PREFIX "
                          "(/usr/local, or ~/.local/opt/korva).")
    endif()
  endif()
]])
install(TARGETS korva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korva)
install(FILES ${KORVA_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/completion/korva.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME korva)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${KORVA_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korva)

# The Debian package: `make package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cost estimator for building works, full-screen in a terminal")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KORVA builds estimates of building works, prices them from materials databases\n"
    "and prints reports. It runs full-screen in a terminal, with overlapping\n"
    "character-mode windows, menus and dialogs, keyboard and mouse; its commands\n"
    "report, price, schedule, export and convert files from scripts.")
set(CPACK_PACKAGE_CONTACT "KORVA developers <korva@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # Depends from the shared libraries linked (dpkg-dev)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
