# A saved game (15 floors, types 0-3 open, coins above type 4's price, two floors queued) run windowed
# offscreen twice: the add-floor button opens the build menu (photographed), and three quick-build
# taps fill the queue strip; the saved queue and the analytics show what was done.
set(FLOORTYPES_OUT ${CMAKE_BINARY_DIR}/test-data/floortypes)
add_test(NAME floortypes.runs
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSAVETOOL=$<TARGET_FILE:savetool>
    -DDATA_DIR=${CMAKE_CURRENT_SOURCE_DIR}/data/floortypes -DOUT=${FLOORTYPES_OUT}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/floortypes_runs.cmake)
set_tests_properties(floortypes.runs PROPERTIES LABELS "app" FIXTURES_SETUP floortypes_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
add_test(NAME floortypes.screenshots COMMAND game_tests --gtest_filter=FloorTypesScreenshot.*)
set_tests_properties(floortypes.screenshots PROPERTIES LABELS "app" FIXTURES_REQUIRED floortypes_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};KELDRIN_FLOORTYPES_SHOTS=${FLOORTYPES_OUT}")
