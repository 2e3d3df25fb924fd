# The build folder is laid out like an installation: programs in bin/ find their files in share/flumbrix/.
set(SHARE_DIR ${CMAKE_BINARY_DIR}/share/flumbrix)
file(MAKE_DIRECTORY ${SHARE_DIR}/baked/atlases)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${SHARE_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/fixtures ${SHARE_DIR}/fixtures SYMBOLIC)

# The baker is a build tool: whatever the preset, it is optimised and free of sanitizers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Baker REQUIRED IMPORTED_TARGET librsvg-2.0 stb)
add_executable(atlas tools/atlas/main.cpp tools/atlas/Sheet.cpp)
target_link_libraries(atlas PRIVATE PkgConfig::Baker)
target_compile_options(atlas PRIVATE -O2 -fno-sanitize=all)
target_link_options(atlas PRIVATE -fno-sanitize=all)

set(baked "")
macro(bake output)
  add_custom_command(OUTPUT ${SHARE_DIR}/baked/${output} COMMAND atlas ${SHARE_DIR}/baked/${output} ${ARGN}
    DEPENDS atlas ${ARGN} COMMENT "Baking ${output}" VERBATIM)
  list(APPEND baked ${SHARE_DIR}/baked/${output})
endmacro()

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/art art/*)
foreach(folder IN LISTS folders)
  file(GLOB sheets CONFIGURE_DEPENDS art/${folder}/*.svg)
  if(sheets)
    bake(atlases/${folder}.json ${sheets})
  endif()
endforeach()
bake(icon.png ${CMAKE_SOURCE_DIR}/art/icon.svg)

find_file(FLUMBRIX_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES opentype/dosis dosis REQUIRED)
configure_file(${FLUMBRIX_FONT} ${SHARE_DIR}/baked/font.otf COPYONLY)

add_custom_target(assets DEPENDS ${baked})
