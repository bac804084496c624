# Whole runs of the game binary.
add_test(NAME app.headless_frames COMMAND keldrin --headless --frames 120 --fixed-dt 0.0166
  --data-dir ${CMAKE_BINARY_DIR}/test-data/headless)
add_test(NAME app.unknown_option COMMAND keldrin --no-such-option)
set_tests_properties(app.unknown_option PROPERTIES WILL_FAIL TRUE)
set_tests_properties(app.headless_frames app.unknown_option PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
keldrin_plant_consent(${CMAKE_BINARY_DIR}/test-data/headless app.headless_frames)
