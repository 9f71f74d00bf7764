# Compiler settings, and the two functions that every target is made with.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Fused multiply-add would make a shot end differently from one build to the next.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror -ffp-contract=off
                    -fno-semantic-interposition)
add_link_options(-fuse-ld=mold -Wl,--no-as-needed)
if(BAIZE_FUZZ)
    # The fuzz build's libraries call into the sanitizers and the fuzzer, which only its programs link.
    add_compile_options(-Wno-unused-lambda-capture)
else()
    add_link_options(-Wl,--no-undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    add_compile_options(-fpch-preprocess)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(BAIZE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random>
    <set> <span> <string> <utility> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to the C++ sources below the given folders.
function(baize_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A program that runs the game, and so needs its content beside it.
function(baize_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE baize_game)
    add_dependencies(${name} content content_package baize_sound baize_web)
endfunction()
