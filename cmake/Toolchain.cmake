set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(FLUMBRIX_SANITIZERS)
  add_compile_options(-fsanitize=${FLUMBRIX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${FLUMBRIX_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached-compile ${CMAKE_SOURCE_DIR})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Library headers that nearly every source needs are compiled once, with the engine.
function(use_precompiled_headers target)
  if(target STREQUAL engine)
    target_precompile_headers(engine PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional>
      <map> <memory> <optional> <string> <unordered_map> <vector> <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp>)
  else()
    target_precompile_headers(${target} REUSE_FROM engine)
  endif()
endfunction()
