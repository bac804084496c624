# The interface demo screen as a whole run of the game binary, without a window.
add_test(NAME app.ui_demo_headless COMMAND keldrin --headless --demo ui --frames 30 --fixed-dt 0.0166
  --data-dir ${CMAKE_BINARY_DIR}/test-data/ui-demo)
set_tests_properties(app.ui_demo_headless PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
