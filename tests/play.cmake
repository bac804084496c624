# scripts/play without a display: refused with one line unless the run is headless or names its driver.
add_test(NAME scripts.play_without_display
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_BINARY_DIR}/test-data/play
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/play_without_display.cmake)
set_tests_properties(scripts.play_without_display PROPERTIES LABELS "app")
