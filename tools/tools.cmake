baize_sources(driver_sources tools/driver)
list(FILTER driver_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baize_driver SHARED ${driver_sources})
target_include_directories(baize_driver PUBLIC tools)
target_link_libraries(baize_driver PUBLIC baize_game)
target_precompile_headers(baize_driver PRIVATE ${BAIZE_COMMON_HEADERS} <nlohmann/json.hpp>)

baize_program(baize-drive tools/driver/main.cpp)
target_link_libraries(baize-drive PRIVATE baize_driver)

baize_program(baize-opponent tools/opponent/main.cpp)
target_link_libraries(baize-opponent PRIVATE baize_driver)

baize_program(baize-prove tools/prove/main.cpp)
target_link_libraries(baize-prove PRIVATE baize_driver)

find_package(benchmark REQUIRED)
baize_sources(bench_sources tools/bench)
if(bench_sources)
    baize_program(baize-bench ${bench_sources})
    target_link_libraries(baize-bench PRIVATE baize_driver benchmark::benchmark_main)
endif()

baize_program(baize-sweep tools/sweep/main.cpp)
target_link_libraries(baize-sweep PRIVATE baize_driver)
