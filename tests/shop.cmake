# The gem shop, the settings popup and the cloud save played through the real game, windowed
# offscreen; the pictures are then checked by ShopRunShots.
set(SHOP_OUT ${CMAKE_BINARY_DIR}/test-data/shop)
add_test(NAME shop.runs
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSAVETOOL=$<TARGET_FILE:savetool>
    -DDATA=${CMAKE_CURRENT_SOURCE_DIR}/data/shop -DOUT=${SHOP_OUT}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/shop_runs.cmake)
# Windowed runs load Mesa, whose statics LeakSanitizer reports as leaks of an unknown module.
set_tests_properties(shop.runs PROPERTIES LABELS "app" FIXTURES_SETUP shop_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
add_test(NAME shop.screenshots COMMAND game_tests --gtest_filter=ShopRunShots.*)
set_tests_properties(shop.screenshots PROPERTIES LABELS "app" FIXTURES_REQUIRED shop_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};KELDRIN_SHOP_SHOTS=${SHOP_OUT}")
