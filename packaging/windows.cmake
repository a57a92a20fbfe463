# The Windows packages, built with CPack from the cross build (cpack --preset windows):
#   vantrel-VERSION-win64.exe              NSIS installer of the finder, vantrel-styles, xbn,
#                                          the themes, the library and Qt's and MinGW's DLLs
#   vantrel-VERSION-win64.zip              the same files, to run from any folder
#   vantrelwidgets-dev-VERSION-win64.zip   the library's DLL, import library, headers and
#                                          CMake package, for Windows developers
# Each package is one installation of the components it names.
set(win64_suffix ${VANTREL_VERSION}-win64)
set(CPACK_PACKAGE_NAME Vantrel)
set(CPACK_PACKAGE_VERSION ${VANTREL_VERSION})
set(CPACK_PACKAGE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(CPACK_PACKAGE_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_VERSION_PATCH ${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VENDOR "The Vantrel team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keypad interface IC finder for Nokia handset repair")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME vantrel-${win64_suffix})
set(CPACK_INSTALL_CMAKE_PROJECTS
    ${CMAKE_BINARY_DIR} Vantrel vantrel /
    ${CMAKE_BINARY_DIR} Vantrel libraries /)
# The portable archive unpacks into one folder named as the archive; cpack reads the
# setting per generator, as NSIS refuses it.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windowsgenerators.cmake)

# The same folder and uninstall entry for every version, so that a newer installer finds
# the older installation and removes it first (silently with /S). The uninstaller removes
# the files it installed only: the user's settings and theme folders stay.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vantrel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vantrel)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for 64-bit programs (NSIS's amd64 stub; a 64-bit-only Wine cannot
# run its default 32-bit one).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Vantrel)
set(CPACK_NSIS_DISPLAY_NAME Vantrel)
set(CPACK_NSIS_MUI_ICON ${VANTREL_ICON_FILE})
set(CPACK_NSIS_MUI_UNIICON ${VANTREL_ICON_FILE})
set(CPACK_NSIS_INSTALLED_ICON_NAME ${CMAKE_INSTALL_BINDIR}\\vantrel.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${CMAKE_INSTALL_BINDIR})
set(CPACK_NSIS_URL_INFO_ABOUT https://${VANTREL_SITE_HOST}/)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The Start menu's entries: program file name, then the entry's name.
set(CPACK_PACKAGE_EXECUTABLES vantrel Vantrel vantrel-styles "Vantrel Styles")

include(CPack)

# The developers' archive has a configuration of its own, packed by the package preset
# "windows-dev".
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME VantrelWidgets)
set(CPACK_PACKAGE_FILE_NAME vantrelwidgets-dev-${win64_suffix})
set(CPACK_INSTALL_CMAKE_PROJECTS
    ${CMAKE_BINARY_DIR} Vantrel libraries /
    ${CMAKE_BINARY_DIR} Vantrel development /)
set(CPACK_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDevelopmentConfig.cmake)
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDevelopmentSourceConfig.cmake)
# CPack is written to be included once per directory, and leaves its source package's
# settings behind.
unset(CPack_CMake_INCLUDED)
unset(CPACK_INSTALLED_DIRECTORIES)
unset(CPACK_IGNORE_FILES)
unset(CPACK_TOPLEVEL_TAG)
set(CPACK_STRIP_FILES ON)
include(CPack)
