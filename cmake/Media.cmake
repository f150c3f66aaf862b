# Authored media are generated at build time, never committed as binaries: a generator of our own
# draws the picture catalogue, table skins and sounds into ${JIGSAW_ASSET_DIR}, beside the committed
# SVG icons. The stamp keeps a rebuild from regenerating media when the generator is unchanged.
find_package(Threads REQUIRED)

file(GLOB_RECURSE MEDIAGEN_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/mediagen/core/*.cpp ${CMAKE_SOURCE_DIR}/tools/mediagen/scenes/*.cpp
  ${CMAKE_SOURCE_DIR}/tools/mediagen/skins/*.cpp ${CMAKE_SOURCE_DIR}/tools/mediagen/sound/*.cpp)

function(mediagen_library name)
  add_library(${name} STATIC ${MEDIAGEN_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(${name} PUBLIC PkgConfig::SDL2 nlohmann_json::nlohmann_json Threads::Threads)
endfunction()

# `mediagen` follows the build's flags (sanitisers in the test build) for the tests; the copy the
# generator runs on is always optimised and uninstrumented, so that a debug build still makes the
# whole set within its time budget.
mediagen_library(mediagen)
mediagen_library(mediagen_fast)
target_compile_options(mediagen_fast PRIVATE -O2 -fno-sanitize=all)

function(mediagen_tool name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE mediagen_fast)
  target_compile_options(${name} PRIVATE -O2 -fno-sanitize=all)
  target_link_options(${name} PRIVATE -fno-sanitize=all)
endfunction()

mediagen_tool(jigsaw-mediagen ${CMAKE_SOURCE_DIR}/tools/mediagen/main.cpp)

set(MEDIA_STAMP ${JIGSAW_ASSET_DIR}/.generated)
add_custom_command(OUTPUT ${MEDIA_STAMP}
  COMMAND jigsaw-mediagen --out ${JIGSAW_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MEDIA_STAMP}
  DEPENDS jigsaw-mediagen
  COMMENT "Generating pictures, skins and sounds into ${JIGSAW_ASSET_DIR}"
  VERBATIM)

# The icons are drawn by hand as SVG and committed; the build copies them beside the generated media
# (the game rasterises them at the size each screen needs).
file(GLOB ICON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/*.svg)
set(ICON_OUTPUTS)
foreach(icon IN LISTS ICON_SOURCES)
  get_filename_component(icon_name ${icon} NAME)
  set(icon_out ${JIGSAW_ASSET_DIR}/icons/${icon_name})
  add_custom_command(OUTPUT ${icon_out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${icon} ${icon_out} DEPENDS ${icon} VERBATIM)
  list(APPEND ICON_OUTPUTS ${icon_out})
endforeach()

# The review sheets are cheap (they only read the thumbnails), so every build refreshes them.
mediagen_tool(jigsaw-contact-sheets ${CMAKE_SOURCE_DIR}/tools/contactsheets/main.cpp)
set(CONTACT_SHEETS_DIR ${CMAKE_BINARY_DIR}/contact-sheets)
set(CONTACT_STAMP ${CONTACT_SHEETS_DIR}/.written)
add_custom_command(OUTPUT ${CONTACT_STAMP}
  COMMAND jigsaw-contact-sheets --assets ${JIGSAW_ASSET_DIR} --out ${CONTACT_SHEETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CONTACT_STAMP}
  DEPENDS jigsaw-contact-sheets ${MEDIA_STAMP} ${ICON_OUTPUTS}
  COMMENT "Writing contact sheets into ${CONTACT_SHEETS_DIR}"
  VERBATIM)

add_custom_target(media ALL DEPENDS ${MEDIA_STAMP} ${ICON_OUTPUTS} ${CONTACT_STAMP})

# An installed game finds its assets under the prefix it was configured with.
include(GNUInstallDirs)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/engine/core/AssetPath.cpp PROPERTIES COMPILE_DEFINITIONS
  "JIGSAW_INSTALLED_ASSET_DIR=\"${CMAKE_INSTALL_FULL_DATADIR}/quorvane-jigsaw/assets\"")

# The test executables are defined later in the top-level file; hook the media tests up once they exist.
function(mediagen_link_tests)
  if(TARGET test_media)
    target_link_libraries(test_media PRIVATE mediagen)
    add_dependencies(test_media media)
  endif()
endfunction()
cmake_language(DEFER CALL mediagen_link_tests)
