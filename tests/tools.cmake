# Checks of the built content, written in Python.
add_test(NAME Content.VenuePacing
         COMMAND ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tools/venue_pacing.py
                 ${PROJECT_BINARY_DIR}/package/DefaultPackage/Assets/DataTable/jsondata/FacilityData.json)
add_test(NAME Content.Sounds
         COMMAND ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tools/check_sounds.py ${PROJECT_BINARY_DIR}/resources/Audio)
