# The build folder is laid out like an installation: programs in bin/ find their files in share/flumbrix/.
set(SHARE_DIR ${CMAKE_BINARY_DIR}/share/flumbrix)
file(MAKE_DIRECTORY ${SHARE_DIR}/baked)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${SHARE_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/fixtures ${SHARE_DIR}/fixtures SYMBOLIC)

add_custom_target(assets)
