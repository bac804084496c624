# The scenery of both locations photographed from planted saves, then the pictures checked.
set(SCENERY_OUT ${CMAKE_BINARY_DIR}/test-data/scenery)
add_test(NAME scenery.runs
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSAVETOOL=$<TARGET_FILE:savetool>
    -DPLANTED=${CMAKE_CURRENT_SOURCE_DIR}/data/resume/planted.json
    -DSERVICES=${CMAKE_CURRENT_SOURCE_DIR}/data/resume/services.json
    -DHOLD=${CMAKE_CURRENT_SOURCE_DIR}/data/touches/hold_long.txt -DOUT=${SCENERY_OUT}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/scenery_runs.cmake)
# Windowed runs load Mesa, whose statics LeakSanitizer reports as leaks of an unknown module.
set_tests_properties(scenery.runs PROPERTIES LABELS "app"
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
  FIXTURES_SETUP scenery_shots)
add_test(NAME scenery.screenshots COMMAND game_tests --gtest_filter=SceneryScreenshot.*)
set_tests_properties(scenery.screenshots PROPERTIES LABELS "app" FIXTURES_REQUIRED scenery_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};KELDRIN_SCENERY_SHOTS=${SCENERY_OUT}")
