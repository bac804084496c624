# The tower demo through the whole program: five generated floors rendered offscreen.
add_test(NAME app.tower_demo_screenshot
  COMMAND keldrin --demo tower --floors 5 --screenshot ${CMAKE_BINARY_DIR}/test-data/tower-demo.png --frames 100 --fixed-dt 0.05
  --data-dir ${CMAKE_BINARY_DIR}/test-data/tower-demo)
set_tests_properties(app.tower_demo_screenshot PROPERTIES LABELS "app"
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
  SKIP_REGULAR_EXPRESSION "no GL ES context")
add_test(NAME app.tower_demo_headless COMMAND keldrin --headless --demo tower --floors 8 --frames 3
  --data-dir ${CMAKE_BINARY_DIR}/test-data/tower-demo-headless)
set_tests_properties(app.tower_demo_headless PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
# The live tower under a held screen through the whole program (the pixel checks are in TowerDemoTest).
add_test(NAME app.tower_live_screenshot
  COMMAND keldrin --demo tower --live --script ${CMAKE_SOURCE_DIR}/tests/tower/fixtures/hold.txt --frames 240 --fixed-dt 0.0166
  --screenshot ${CMAKE_BINARY_DIR}/test-data/tower-live.png --data-dir ${CMAKE_BINARY_DIR}/test-data/tower-live)
set_tests_properties(app.tower_live_screenshot PROPERTIES LABELS "app"
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
  SKIP_REGULAR_EXPRESSION "no GL ES context")
add_test(NAME app.tower_live_headless
  COMMAND keldrin --headless --demo tower --live --floors 2 --script ${CMAKE_SOURCE_DIR}/tests/tower/fixtures/hold.txt
  --frames 600 --fixed-dt 0.0166 --data-dir ${CMAKE_BINARY_DIR}/test-data/tower-live-headless)
set_tests_properties(app.tower_live_headless PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
