# Whole runs of the game binary.
add_test(NAME app.headless_frames COMMAND keldrin --headless --frames 120 --fixed-dt 0.0166
  --data-dir ${CMAKE_BINARY_DIR}/test-data/headless)
add_test(NAME app.unknown_option COMMAND keldrin --no-such-option)
set_tests_properties(app.unknown_option PROPERTIES WILL_FAIL TRUE)
set_tests_properties(app.headless_frames app.unknown_option PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
keldrin_plant_consent(${CMAKE_BINARY_DIR}/test-data/headless app.headless_frames)

# The inspection switch of a tapped notification: listed apart in the help, its id checked.
add_test(NAME app.help_lists_inspection_switches COMMAND keldrin --help)
set_tests_properties(app.help_lists_inspection_switches PROPERTIES
  PASS_REGULAR_EXPRESSION "inspection switches[^\n]*\n  --opened-from-notification ID")
add_test(NAME app.opened_from_notification_too_long COMMAND keldrin --headless --frames 1
  --opened-from-notification 12345678901234567890123456789012345678901234567890123456789012345)
set_tests_properties(app.opened_from_notification_too_long PROPERTIES WILL_FAIL TRUE)
set_tests_properties(app.help_lists_inspection_switches app.opened_from_notification_too_long PROPERTIES
  LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
