# A saved game (tutorial done, twelve Earth floors, 1.25M coins, 35 gems, three open types) run
# windowed offscreen three times: photographed after 120 frames, with the back key at frame 60, and
# offline from 2 s on.
set(HUD_OUT ${CMAKE_BINARY_DIR}/test-data/hud)
add_test(NAME hud.runs
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSAVETOOL=$<TARGET_FILE:savetool>
    -DPLANTED=${CMAKE_CURRENT_SOURCE_DIR}/data/hud/planted.json
    -DSERVICES=${CMAKE_CURRENT_SOURCE_DIR}/data/hud/services.json
    -DOFFLINE=${CMAKE_CURRENT_SOURCE_DIR}/data/hud/offline.json
    -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/data/hud/back.txt -DOUT=${HUD_OUT}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/hud_runs.cmake)
# Windowed runs load Mesa, whose statics LeakSanitizer reports as leaks of an unknown module.
set_tests_properties(hud.runs PROPERTIES LABELS "app" FIXTURES_SETUP hud_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
add_test(NAME hud.screenshots COMMAND game_tests --gtest_filter=HudScreenshot.*)
set_tests_properties(hud.screenshots PROPERTIES LABELS "app" FIXTURES_REQUIRED hud_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};KELDRIN_HUD_SHOTS=${HUD_OUT}")
