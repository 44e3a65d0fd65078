# The installer of the Windows program, made with NSIS (Debian package nsis):
#
#     cmake --build build-win --target installer
#
# writes build-win/Quorvel-<version>-Setup.exe. The program goes in as the
# copy build-win/installer/Quorvel.exe. When QUORVEL_SIGN_PKCS12 and
# QUORVEL_SIGN_PASSWORD are set at build time, that copy, the uninstaller and
# the installer are signed (sign-if-asked.sh); without them nothing is.
# Included by shell/win32/CMakeLists.txt, which knows the version.

set(QUORVEL_INSTALLER ${CMAKE_BINARY_DIR}/Quorvel-${QUORVEL_VERSION_TEXT}-Setup.exe)
set(staged_program ${CMAKE_BINARY_DIR}/installer/Quorvel.exe)
set(sign ${CMAKE_CURRENT_LIST_DIR}/sign-if-asked.sh)

find_program(QUORVEL_MAKENSIS makensis)
if(NOT QUORVEL_MAKENSIS)
  add_custom_target(installer
    COMMAND ${CMAKE_COMMAND} -E echo "The installer needs makensis (Debian package nsis)."
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()

# Made anew at every build of the target: whether it is signed depends on
# the environment of that build, which no file dependency sees.
add_custom_target(installer
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/installer
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Quorvel> ${staged_program}
  COMMAND ${sign} ${staged_program}
  COMMAND ${QUORVEL_MAKENSIS} -V2 -NOCD
    -DVERSION=${QUORVEL_VERSION_TEXT}
    -DVERSION_NUMBERS=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0
    -DPROGRAM=${staged_program}
    -DICON=${PROJECT_SOURCE_DIR}/resources/quorvel.ico
    -DOUTFILE=${QUORVEL_INSTALLER}
    -DSIGN=${sign}
    ${CMAKE_CURRENT_LIST_DIR}/quorvel.nsi
  BYPRODUCTS ${staged_program} ${QUORVEL_INSTALLER}
  COMMENT "Making the installer ${QUORVEL_INSTALLER}"
  VERBATIM)
add_dependencies(installer Quorvel)
