# Debian's own Python: it is the one that sees the packaged numpy and Pillow.
set(BAIZE_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with numpy and Pillow")

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS content/* tools/content/*.py)
# Rewritten only when a source comes or goes, so that a removal rebuilds too.
file(CONFIGURE OUTPUT content-sources.txt CONTENT "${content_sources}")
add_custom_command(OUTPUT content-files.txt
                   COMMAND ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tools/content/build.py ${PROJECT_BINARY_DIR}
                   DEPENDS ${content_sources} ${PROJECT_BINARY_DIR}/content-sources.txt
                   COMMENT "Building the content")
add_custom_target(content ALL DEPENDS content-files.txt)
