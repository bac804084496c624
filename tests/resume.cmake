# Two real runs on one planted folder: the second goes on with the first's tower; then a windowed
# run of the resumed game is photographed and the picture checked. No interstitial fills, so
# nothing stops the unattended runs' time.
set(RESUME_OUT ${CMAKE_BINARY_DIR}/test-data/resume)
add_test(NAME resume.two_runs
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSAVETOOL=$<TARGET_FILE:savetool>
    -DPLANTED=${CMAKE_CURRENT_SOURCE_DIR}/data/resume/planted.json
    -DSERVICES=${CMAKE_CURRENT_SOURCE_DIR}/data/resume/services.json
    -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/data/touches/hold_long.txt -DOUT=${RESUME_OUT}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/resume_runs.cmake)
# Windowed runs load Mesa, whose statics LeakSanitizer reports as leaks of an unknown module.
set_tests_properties(resume.two_runs PROPERTIES LABELS "app"
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
  FIXTURES_SETUP resume_shot)
add_test(NAME resume.screenshot COMMAND game_tests --gtest_filter=ResumeScreenshot.*)
set_tests_properties(resume.screenshot PROPERTIES LABELS "app" FIXTURES_REQUIRED resume_shot
  ENVIRONMENT "${KELDRIN_TEST_ENV};KELDRIN_RESUME_SHOT=${RESUME_OUT}/back.png")
