# Fuzz targets for the readers of outside input. Each is `fuzz-NAME`, from tools/fuzz/NAME.cpp, with its seeds in
# tools/fuzz/corpus/NAME/.
baize_sources(fuzz_support tools/fuzz/support)
add_library(baize_fuzz_support STATIC ${fuzz_support})
target_include_directories(baize_fuzz_support PUBLIC tools/fuzz)
target_link_libraries(baize_fuzz_support PUBLIC baize_game)

file(GLOB fuzz_targets CONFIGURE_DEPENDS tools/fuzz/*.cpp)
foreach(source ${fuzz_targets})
    get_filename_component(name ${source} NAME_WE)
    baize_program(fuzz-${name} ${source})
    target_link_libraries(fuzz-${name} PRIVATE baize_fuzz_support)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    # Replays the seeds once, as a test.
    add_test(NAME Fuzz.${name} COMMAND fuzz-${name} -runs=0 ${PROJECT_SOURCE_DIR}/tools/fuzz/corpus/${name})
endforeach()
