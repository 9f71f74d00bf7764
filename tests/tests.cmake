find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

baize_sources(test_sources tests)
baize_program(baize-tests ${test_sources})
target_include_directories(baize-tests PRIVATE tests)
target_link_libraries(baize-tests PRIVATE baize_driver baize_sound baize_platform PkgConfig::HTTPLIB GTest::gmock_main)
target_precompile_headers(baize-tests PRIVATE ${BAIZE_COMMON_HEADERS} <gmock/gmock.h> <nlohmann/json.hpp>)
add_dependencies(baize-tests baize baize-drive)
gtest_discover_tests(baize-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)

add_test(NAME Window.ShowsTheGameAndQuitsCleanly
         COMMAND xvfb-run -a -s "-screen 0 1024x768x24" ${PROJECT_SOURCE_DIR}/tests/window_test.sh $<TARGET_FILE:baize>
                 ${BAIZE_PYTHON})
add_test(NAME Window.IsPlayedWithTheMouse
         COMMAND xvfb-run -a -s "-screen 0 1024x768x24" ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tests/window_play_test.py
                 $<TARGET_FILE:baize> $<TARGET_FILE:baize-drive>)
set_tests_properties(Window.IsPlayedWithTheMouse PROPERTIES TIMEOUT 300)
add_test(NAME Window.ShowsWhatTheUnseenWindowDraws
         COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tests/window_pictures_test.py
                 $<TARGET_FILE:baize-drive>)
add_test(NAME Window.OutlivesRapidResizes
         COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tests/window_resize_test.py
                 $<TARGET_FILE:baize-drive>)
add_test(NAME Window.OpensWholeOnASmallerScreen
         COMMAND xvfb-run -a -s "-screen 0 1366x768x24" ${PROJECT_SOURCE_DIR}/tests/window_fits_test.sh $<TARGET_FILE:baize>)
# twm tells the window nothing of its frame.
add_test(NAME Window.OpensWholeInAFrameThatIsNotTold
         COMMAND xvfb-run -a -s "-screen 0 1366x768x24" ${PROJECT_SOURCE_DIR}/tests/window_fits_test.sh $<TARGET_FILE:baize>
                 twm)
# twm puts the frame where the window was asked to be, which leaves a window that fits partly off the screen.
add_test(NAME Window.OpensWholeWhereItFitsInAFrameThatIsNotTold
         COMMAND xvfb-run -a -s "-screen 0 1366x768x24" ${PROJECT_SOURCE_DIR}/tests/window_fits_test.sh $<TARGET_FILE:baize>
                 twm 1280x720)
# Each waits up to a minute for what is still running, none for what has stopped.
add_test(NAME Window.FailsAtOnceWhenItsToolsStop
         COMMAND xvfb-run -a -s "-screen 0 1366x768x24" ${PROJECT_SOURCE_DIR}/tests/window_start_test.sh
                 ${PROJECT_SOURCE_DIR}/tests/window_fits_test.sh)
set_tests_properties(Window.FailsAtOnceWhenItsToolsStop PROPERTIES TIMEOUT 50)
# Two that look for a free display at once may pick the same.
set_tests_properties(Window.ShowsTheGameAndQuitsCleanly Window.IsPlayedWithTheMouse Window.ShowsWhatTheUnseenWindowDraws
                     Window.OutlivesRapidResizes Window.OpensWholeOnASmallerScreen Window.OpensWholeInAFrameThatIsNotTold
                     Window.OpensWholeWhereItFitsInAFrameThatIsNotTold Window.FailsAtOnceWhenItsToolsStop
                     PROPERTIES RESOURCE_LOCK display)
add_test(NAME Window.EndsTheGameWhenDestroyed
         COMMAND xvfb-run -a -s "-screen 0 1366x768x24" ${PROJECT_SOURCE_DIR}/tests/window_gone_test.sh $<TARGET_FILE:baize>)
add_test(NAME Window.EndsTheGameWhenDestroyedInAFrame
         COMMAND xvfb-run -a -s "-screen 0 1366x768x24" ${PROJECT_SOURCE_DIR}/tests/window_gone_test.sh $<TARGET_FILE:baize>
                 twm)
add_test(NAME Window.StaysWholeOnAScreenThatShrinks
         COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tests/window_screen_test.py
                 $<TARGET_FILE:baize>)
add_test(NAME Window.StaysWholeInAFrameOnAScreenThatShrinks
         COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" ${BAIZE_PYTHON} ${PROJECT_SOURCE_DIR}/tests/window_screen_test.py
                 $<TARGET_FILE:baize> twm)
add_test(NAME Window.DrawsWhenLargerThanTheDriverCan
         COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${PROJECT_SOURCE_DIR}/tests/window_huge_test.sh $<TARGET_FILE:baize>
                 ${BAIZE_PYTHON})
set_tests_properties(Window.EndsTheGameWhenDestroyed Window.EndsTheGameWhenDestroyedInAFrame
                     Window.StaysWholeOnAScreenThatShrinks Window.StaysWholeInAFrameOnAScreenThatShrinks
                     Window.DrawsWhenLargerThanTheDriverCan PROPERTIES RESOURCE_LOCK display)

add_test(NAME Setup.InstallsAsRootOrSaysHow COMMAND ${PROJECT_SOURCE_DIR}/tests/setup_test.sh ${PROJECT_SOURCE_DIR})
add_test(NAME Layering.IncludesPointOneWay COMMAND ${PROJECT_SOURCE_DIR}/tools/check_layers.sh)

include(tests/tools.cmake OPTIONAL)
