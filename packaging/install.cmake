# What `cmake --install` puts in place, and the Debian package of the program.
#
#   bin/quorvel, share/man/man1/quorvel.1,
#   share/bash-completion/completions/quorvel      component "program"
#   include/quorvel/*.h, lib/liblvxvalidator.a, lib/libquorvelpresentation.a,
#   lib/libquorvelrepair.a, lib/cmake/Quorvel/ (find_package(Quorvel))
#                                                   component "library"
#
# `cpack -G DEB` in the build folder packs the program component.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Other programs know the libraries by their role, Quorvel::validator,
# Quorvel::presentation and Quorvel::repair, in the build tree as well as
# installed.
set_target_properties(lvxvalidator PROPERTIES EXPORT_NAME validator)
set_target_properties(quorvelpresentation PROPERTIES EXPORT_NAME presentation)
set_target_properties(quorvelrepair PROPERTIES EXPORT_NAME repair)
add_library(Quorvel::validator ALIAS lvxvalidator)
add_library(Quorvel::presentation ALIAS quorvelpresentation)
add_library(Quorvel::repair ALIAS quorvelrepair)

# Installed, the headers sit together in include/quorvel, included as
# <quorvel/lvx_parser.h>; in the build tree they stay where they are.
set_property(TARGET lvxvalidator PROPERTY INTERFACE_INCLUDE_DIRECTORIES
  "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/validator>" "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
set_property(TARGET quorvelpresentation PROPERTY INTERFACE_INCLUDE_DIRECTORIES
  "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/presentation>" "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
set_property(TARGET quorvelrepair PROPERTY INTERFACE_INCLUDE_DIRECTORIES
  "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/repair>" "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quorvel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quorvel.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quorvel COMPONENT program)

# The public headers and what they include; the scanner's inline parts and
# byte tricks stay inside the library.
install(FILES
  ${PROJECT_SOURCE_DIR}/validator/lvx_parser.h
  ${PROJECT_SOURCE_DIR}/validator/text_reader.h
  ${PROJECT_SOURCE_DIR}/validator/messages.h
  ${PROJECT_SOURCE_DIR}/validator/error_codes.h
  ${PROJECT_SOURCE_DIR}/validator/games.h
  ${PROJECT_SOURCE_DIR}/validator/tip_file_limits.h
  ${PROJECT_SOURCE_DIR}/validator/file_name.h
  ${PROJECT_SOURCE_DIR}/validator/utf8.h
  ${PROJECT_SOURCE_DIR}/validator/visible_text.h
  ${PROJECT_SOURCE_DIR}/presentation/excerpt.h
  ${PROJECT_SOURCE_DIR}/presentation/findings.h
  ${PROJECT_SOURCE_DIR}/presentation/readable_excerpt.h
  ${PROJECT_SOURCE_DIR}/presentation/json.h
  ${PROJECT_SOURCE_DIR}/presentation/utf16_places.h
  ${PROJECT_SOURCE_DIR}/presentation/result_texts.h
  ${PROJECT_SOURCE_DIR}/repair/repairs.h
  ${PROJECT_SOURCE_DIR}/repair/repair_texts.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvel COMPONENT library)
install(TARGETS lvxvalidator quorvelpresentation quorvelrepair EXPORT QuorvelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
set(QUORVEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvel)
install(EXPORT QuorvelTargets NAMESPACE Quorvel:: DESTINATION ${QUORVEL_CMAKE_DIR} COMPONENT library)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuorvelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QuorvelConfig.cmake INSTALL_DESTINATION ${QUORVEL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorvelConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorvelConfig.cmake ${PROJECT_BINARY_DIR}/QuorvelConfigVersion.cmake
  DESTINATION ${QUORVEL_CMAKE_DIR} COMPONENT library)

# The Debian package: the program, its man page and completion.
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "Quorvel <quorvel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prüft Lotto-Tippdateien (.lvx) vor dem Hochladen")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "quorvel prüft Tippdateien Byte für Byte gegen die \
XML-Schnittstellenbeschreibung und nennt die erste Abweichung mit Zeile, Spalte, einem Ausschnitt \
der Datei und einem Hinweis; für Menschen, Editoren, Skripte und CI.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quorvel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# A program linked wholly statically needs nothing; one that links the C
# library dynamically depends on it, which dpkg-shlibdeps works out.
find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
