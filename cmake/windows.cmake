# The Windows build, cross-compiled with MinGW-w64 against a Qt built by
# tools/windows/build-qt.sh. Included by the top-level CMakeLists.txt before any target.
#
# - The pictures and themes are drawn and packed at build time by the programs of a
#   native build of this tree (VANTREL_HOST_TOOLS), as the Linux build draws them.
# - The programs run under Wine through a wrapper written into the build tree, which
#   finds Qt's and MinGW's DLLs and the build's own: tests, test discovery and anything
#   else that runs a built program use it as the cross-compiling emulator.
# - vantrel_deploy_windows_runtime() installs the DLLs and plugins the programs load.

if(NOT CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "The Windows build is cross-compiled: use the preset \"windows\"")
endif()

set(VANTREL_HOST_TOOLS "${PROJECT_SOURCE_DIR}/build/default/VantrelHostTools.cmake"
  CACHE FILEPATH "The host tools' file that a native build of this tree writes")
if(NOT EXISTS "${VANTREL_HOST_TOOLS}")
  message(FATAL_ERROR
    "No native build's tools at ${VANTREL_HOST_TOOLS}. Build them first:\n"
    "  cmake --preset default && cmake --build --preset default --target vantrel_host_tools")
endif()
include("${VANTREL_HOST_TOOLS}")

# MinGW's own runtime DLLs, where GCC keeps them.
set(VANTREL_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "MinGW's ${dll} not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(found "${found}" REALPATH)
  list(APPEND VANTREL_MINGW_RUNTIME_DLLS "${found}")
endforeach()

# Running a built program: Wine with the Qt, MinGW and build folders on its DLL path.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(VANTREL_WINE NAMES wine wine64 REQUIRED)
  find_program(VANTREL_WINESERVER NAMES wineserver PATHS /usr/lib/wine REQUIRED)
  set(VANTREL_WINE_DLL_FOLDERS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${CMAKE_BINARY_DIR}")
  foreach(dll IN LISTS VANTREL_MINGW_RUNTIME_DLLS)
    get_filename_component(folder "${dll}" DIRECTORY)
    list(APPEND VANTREL_WINE_DLL_FOLDERS "${folder}")
  endforeach()
  list(REMOVE_DUPLICATES VANTREL_WINE_DLL_FOLDERS)
  list(TRANSFORM VANTREL_WINE_DLL_FOLDERS PREPEND "Z:")
  list(JOIN VANTREL_WINE_DLL_FOLDERS ";" VANTREL_WINEPATH)
  set(VANTREL_QT_PLUGINS "Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
  set(VANTREL_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  configure_file(${PROJECT_SOURCE_DIR}/tools/windows/wine-run.sh.in
                 ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()

# The host's rcc compresses with zstd, which this Qt cannot read: zlib it is.
set(CMAKE_AUTORCC_OPTIONS --compress-algo zlib)
set(VANTREL_RCC_OPTIONS --compress-algo zlib)

# GoogleTest from Debian's source package, built with the cross compiler.
set(VANTREL_GOOGLETEST_SOURCE_DIR /usr/src/googletest
  CACHE PATH "GoogleTest's sources, for the Windows test build")

# Everything the installed programs load: Qt's DLLs, the platform and style plugins,
# the image format plugins and MinGW's runtime, beside the programs.
function(vantrel_deploy_windows_runtime)
  set(qt_bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  set(qt_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
  install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll
                ${VANTREL_MINGW_RUNTIME_DLLS}
          DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT vantrel)
  foreach(kind platforms styles imageformats)
    if(IS_DIRECTORY ${qt_plugins}/${kind})
      install(DIRECTORY ${qt_plugins}/${kind} DESTINATION ${CMAKE_INSTALL_BINDIR}
              COMPONENT vantrel FILES_MATCHING PATTERN "*.dll")
    endif()
  endforeach()
endfunction()

# Gives a program or the library its version resource; a program also gets the icon and
# the manifest (per-monitor DPI awareness). Where a program is a windowed one, Windows
# opens no console for it.
function(vantrel_windows_resources target description)
  get_target_property(type ${target} TYPE)
  set(VANTREL_RC_TARGET ${target})
  set(VANTREL_RC_DESCRIPTION "${description}")
  if(type STREQUAL "SHARED_LIBRARY")
    set(VANTREL_RC_FILE_NAME ${target}.dll)
    set(VANTREL_RC_FILE_TYPE VFT_DLL)
    set(VANTREL_RC_PROGRAM_RESOURCES "")
    set(dependencies "")
  else()
    set(VANTREL_RC_FILE_NAME ${target}.exe)
    set(VANTREL_RC_FILE_TYPE VFT_APP)
    set(manifest ${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest)
    set(VANTREL_RC_PROGRAM_RESOURCES "\n1 ICON \"${VANTREL_ICON_FILE}\"\n1 24 \"${manifest}\"\n")
    set(dependencies ${VANTREL_ICON_FILE} ${manifest})
    add_dependencies(${target} vantrel_icon)
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${dependencies}")
endfunction()
