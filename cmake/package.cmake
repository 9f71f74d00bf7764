# The game-entry module goes into the content package, and then the package gets its manifest.
set(package_folder ${PROJECT_BINARY_DIR}/package/DefaultPackage)

baize_sources(entry_sources src/entry)
add_library(HotUpdate MODULE ${entry_sources})
target_link_libraries(HotUpdate PRIVATE baize_game)
set_target_properties(HotUpdate PROPERTIES PREFIX "" SUFFIX ".dll.bytes" SKIP_BUILD_RPATH ON
                      LIBRARY_OUTPUT_DIRECTORY ${package_folder}/Assets/HotUpdateDll)

add_custom_command(OUTPUT ${package_folder}/manifest.json
                   COMMAND ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tools/content/manifest.py ${package_folder} ${PROJECT_VERSION}
                   DEPENDS HotUpdate content ${PROJECT_BINARY_DIR}/content-files.txt
                   COMMENT "Writing the package's manifest")
add_custom_target(content_package ALL DEPENDS ${package_folder}/manifest.json)
