# The controls' library, libVantrelWidgets: the button, the marquee, the theme picker page,
# the skin routines and the platform layer under them. Each folder adds its sources with
# target_sources(vantrel_widgets_objects ...) and names its public headers with
# vantrel_public_headers(); vantrel_finish_widgets_library() then installs the library
# with its headers, its CMake package and its pkg-config file.
#
# The library is built once, shared: the programs, the Designer plugin, the tests, the
# benchmarks and the fuzzers all link it, so that a process holds one copy of the controls.
#
# It exports what the sources mark, in two tiers that its version script
# (VantrelWidgets.map.in) names: the promised interface of the installed headers
# (VANTRELWIDGETS_EXPORT) in the node VANTRELWIDGETS_<SOVERSION>, and the private pieces that
# our own programs, tests, benchmarks and fuzzers reach (VANTRELWIDGETS_PRIVATE_EXPORT) in
# VANTRELWIDGETS_PRIVATE_<VERSION>, which holds for this exact version only.
include(GenerateExportHeader)
include(CMakePackageConfigHelpers)

set(VANTREL_WIDGETS_VERSION 2.0.0)
set(VANTREL_WIDGETS_SOVERSION 2)
set(VANTREL_WIDGETS_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)
set(VANTREL_WIDGETS_HEADER_DIR ${VANTREL_WIDGETS_INCLUDE_DIR}/VantrelWidgets)
set(VANTREL_WIDGETS_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
set(VANTREL_WIDGETS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VantrelWidgets)
set(VANTREL_INSTALL_QMLDIR ${CMAKE_INSTALL_LIBDIR}/qt6/qml CACHE STRING
    "Where an installation puts the QML module Vantrel.Controls (quick/)")

add_library(vantrel_widgets_objects OBJECT)
set_target_properties(vantrel_widgets_objects PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
# The sources include each other by their path from the source root; only they do.
target_include_directories(vantrel_widgets_objects PRIVATE
  ${PROJECT_SOURCE_DIR} ${VANTREL_WIDGETS_INCLUDE_DIR})
# Qt's keywords stay free for the programs that include the headers (signals, slots and
# emit are names in Boost.Signals), and every text says how its bytes are to be read.
target_compile_definitions(vantrel_widgets_objects PRIVATE VantrelWidgets_EXPORTS
  QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII)
target_link_libraries(vantrel_widgets_objects PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)

add_library(VantrelWidgets SHARED $<TARGET_OBJECTS:vantrel_widgets_objects>)
add_library(Vantrel::Widgets ALIAS VantrelWidgets)
set_target_properties(VantrelWidgets PROPERTIES
  EXPORT_NAME Widgets
  VERSION ${VANTREL_WIDGETS_VERSION}
  SOVERSION ${VANTREL_WIDGETS_SOVERSION})
target_include_directories(VantrelWidgets PUBLIC
  $<BUILD_INTERFACE:${VANTREL_WIDGETS_INCLUDE_DIR}>
  $<INSTALL_INTERFACE:${VANTREL_WIDGETS_INSTALL_INCLUDEDIR}>)
target_link_libraries(VantrelWidgets PUBLIC Qt6::Widgets PRIVATE Qt6::Core Qt6::Gui)
# Symbol versions are an ELF matter; other platforms export what the sources mark.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(VANTREL_WIDGETS_VERSION_SCRIPT ${CMAKE_BINARY_DIR}/cmake/VantrelWidgets.map)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/VantrelWidgets.map.in ${VANTREL_WIDGETS_VERSION_SCRIPT}
                 @ONLY)
  target_link_options(VantrelWidgets PRIVATE
    "LINKER:--version-script=${VANTREL_WIDGETS_VERSION_SCRIPT}"
    "LINKER:--no-undefined-version")
  set_property(TARGET VantrelWidgets APPEND PROPERTY LINK_DEPENDS ${VANTREL_WIDGETS_VERSION_SCRIPT})
endif()
target_compile_features(VantrelWidgets INTERFACE cxx_std_20)
# The private tier's mark, as Qt's Q_AUTOTEST_EXPORT: exported like the promised interface,
# and put in the private node by the version script, whose promised node names only the
# installed headers' classes and functions (the ABI check sees that node grow otherwise).
set(VANTREL_PRIVATE_EXPORT_MACRO [=[
/* Private pieces that our own programs, tests, benchmarks and fuzzers reach: exported in the
   version node VANTRELWIDGETS_PRIVATE_<version>, which holds for one build of the library. */
#define VANTRELWIDGETS_PRIVATE_EXPORT VANTRELWIDGETS_EXPORT
]=])
generate_export_header(VantrelWidgets
  BASE_NAME VantrelWidgets
  EXPORT_FILE_NAME ${VANTREL_WIDGETS_HEADER_DIR}/vantrelwidgets_export.h
  CUSTOM_CONTENT_FROM_VARIABLE VANTREL_PRIVATE_EXPORT_MACRO)

# Our own tests, benchmarks, fuzzers and tools that reach the library's private headers by
# their path from the source root: the one shared library, with that folder to include from.
add_library(vantrel_widgets_private INTERFACE)
add_library(Vantrel::WidgetsPrivate ALIAS vantrel_widgets_private)
target_include_directories(vantrel_widgets_private INTERFACE
  ${PROJECT_SOURCE_DIR} ${VANTREL_WIDGETS_INCLUDE_DIR})
target_link_libraries(vantrel_widgets_private INTERFACE VantrelWidgets)

if(WIN32)
  set_target_properties(VantrelWidgets PROPERTIES PREFIX "" IMPORT_PREFIX "")
endif()

set_property(GLOBAL PROPERTY VANTREL_PUBLIC_HEADERS
             ${VANTREL_WIDGETS_HEADER_DIR}/vantrelwidgets_export.h)

# Names headers of the current folder as public: the build tree gets a forwarding header
# <VantrelWidgets/NAME> for each, and an installation gets the header itself there.
function(vantrel_public_headers)
  foreach(header IN LISTS ARGN)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    get_filename_component(name ${header} NAME)
    file(CONFIGURE OUTPUT ${VANTREL_WIDGETS_HEADER_DIR}/${name}
         CONTENT "#include \"${source}\"\n")
    set_property(GLOBAL APPEND PROPERTY VANTREL_PUBLIC_HEADERS ${source})
  endforeach()
endfunction()

# Names headers of the current folder that only our own programs use: the build tree
# forwards <VantrelWidgets/private/NAME> to each; an installation leaves them out.
function(vantrel_private_headers)
  foreach(header IN LISTS ARGN)
    get_filename_component(name ${header} NAME)
    file(CONFIGURE OUTPUT ${VANTREL_WIDGETS_HEADER_DIR}/private/${name}
         CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
  endforeach()
endfunction()

# Names a private header under another name in <VantrelWidgets/private/>, for headers whose
# own names other folders share.
function(vantrel_private_header_as header name)
  file(CONFIGURE OUTPUT ${VANTREL_WIDGETS_HEADER_DIR}/private/${name}
       CONTENT "#include \"${header}\"\n")
endfunction()

# The keys of the controls' stored sets, for a program that writes a control's set itself
# and so must write what the control reads back (the main window's stored form).
vantrel_private_header_as(${PROJECT_SOURCE_DIR}/button/storedkeys_p.h buttonstoredkeys_p.h)
vantrel_private_header_as(${PROJECT_SOURCE_DIR}/marquee/storedkeys_p.h displaystoredkeys_p.h)

# A part of a program, compiled against the library's headers, public and private.
function(vantrel_uses_widgets target)
  target_link_libraries(${target} PUBLIC VantrelWidgets)
endfunction()

# Qt-style headers named after the controls' classes: <VantrelWidgets/ctlButton> and
# <VantrelWidgets/Display> include the class's header.
set(VANTREL_CLASS_HEADERS)
foreach(pair ctlButton:ctlbutton.h Display:display.h shtStyles:shtstyles.h)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 class)
  list(GET pair 1 header)
  file(CONFIGURE OUTPUT ${VANTREL_WIDGETS_HEADER_DIR}/${class}
       CONTENT "#include <VantrelWidgets/${header}>\n")
  list(APPEND VANTREL_CLASS_HEADERS ${VANTREL_WIDGETS_HEADER_DIR}/${class})
endforeach()

function(vantrel_finish_widgets_library)
  get_property(public_headers GLOBAL PROPERTY VANTREL_PUBLIC_HEADERS)
  # On Windows the DLL goes beside the programs and its import library with the headers.
  install(TARGETS VantrelWidgets EXPORT VantrelWidgetsTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            COMPONENT libraries NAMELINK_COMPONENT development
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT libraries
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(FILES ${public_headers} ${VANTREL_CLASS_HEADERS}
          DESTINATION ${VANTREL_WIDGETS_INSTALL_INCLUDEDIR}/VantrelWidgets
          COMPONENT development)
  install(EXPORT VantrelWidgetsTargets NAMESPACE Vantrel:: FILE VantrelWidgetsTargets.cmake
          DESTINATION ${VANTREL_WIDGETS_CMAKE_DIR} COMPONENT development)

  set(package_dir ${CMAKE_BINARY_DIR}/cmake/VantrelWidgets)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VantrelWidgetsConfig.cmake.in
    ${package_dir}/VantrelWidgetsConfig.cmake
    INSTALL_DESTINATION ${VANTREL_WIDGETS_CMAKE_DIR}
    PATH_VARS VANTREL_INSTALL_QMLDIR)
  write_basic_package_version_file(${package_dir}/VantrelWidgetsConfigVersion.cmake
    VERSION ${VANTREL_WIDGETS_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${package_dir}/VantrelWidgetsConfig.cmake
                ${package_dir}/VantrelWidgetsConfigVersion.cmake
          DESTINATION ${VANTREL_WIDGETS_CMAKE_DIR} COMPONENT development)

  # Relative to its own folder, so that the file holds wherever the prefix is.
  file(RELATIVE_PATH VANTREL_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
       ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" VANTREL_PC_TO_PREFIX ${VANTREL_PC_TO_PREFIX})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VantrelWidgets.pc.in
                 ${CMAKE_BINARY_DIR}/pkgconfig/VantrelWidgets.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/VantrelWidgets.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endfunction()
