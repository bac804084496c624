# The render demo through the whole program: an offscreen screenshot of frame 30. Skipped (not failed)
# where no GL ES 3 context can be made; the pixels themselves are checked by DemoSceneTest.
add_test(NAME app.render_demo_screenshot
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DOUT=${CMAKE_BINARY_DIR}/test-data/render-demo.png
          -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/render_screenshot.cmake)
# Mesa's driver is unloaded at exit with allocations in its statics, which LeakSanitizer reports as
# leaks of an unknown module; the engine's own leaks are checked in-process by engine_tests.
set_tests_properties(app.render_demo_screenshot PROPERTIES LABELS "app"
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
  SKIP_REGULAR_EXPRESSION "no GL ES context")
