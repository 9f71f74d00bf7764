find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 libpng libwebp glesv2 freetype2 pugixml sqlite3 libcrypto)
pkg_check_modules(SOUND REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(WEB REQUIRED IMPORTED_TARGET libcurl)

# What any source file may use.
add_library(baize_basics INTERFACE)
target_link_libraries(baize_basics INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# What the engine keeps to itself.
add_library(baize_platform INTERFACE)
target_link_libraries(baize_platform INTERFACE PkgConfig::PLATFORM ${CMAKE_DL_LIBS})
