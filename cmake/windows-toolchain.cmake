# The toolchain of the preset "windows": Debian's MinGW-w64 (cmake/mingw-w64-x86_64.cmake,
# chained by Qt's own toolchain file) and the Qt for Windows that tools/windows/build-qt.sh
# builds, or the one the environment variable VANTREL_QT_WINDOWS names.
if(NOT DEFINED ENV{VANTREL_QT_WINDOWS})
  execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/build-qt.sh --prefix
    OUTPUT_VARIABLE qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "tools/windows/build-qt.sh --prefix failed")
  endif()
  # Kept for CMake's own test projects, which read this file again.
  set(ENV{VANTREL_QT_WINDOWS} "${qt_prefix}")
endif()

set(qt_toolchain "$ENV{VANTREL_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${qt_toolchain}")
  message(FATAL_ERROR "No Qt for Windows in $ENV{VANTREL_QT_WINDOWS}: build it with "
                      "tools/windows/build-qt.sh")
endif()
include("${qt_toolchain}")
