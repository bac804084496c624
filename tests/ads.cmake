# The ads on the desktop stand-ins in whole-program runs (see scripts/ads_runs.cmake), and the
# picture of the interstitial over the game.
set(ADS_OUT ${CMAKE_BINARY_DIR}/test-data/ads)
# Windowed runs load Mesa, whose statics LeakSanitizer reports as leaks of an unknown module.
foreach(mode fill nofill)
  add_test(NAME ads.${mode}_run
    COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSAVETOOL=$<TARGET_FILE:savetool>
      -DDATA=${CMAKE_CURRENT_SOURCE_DIR}/data/ads -DMODE=${mode} -DOUT=${ADS_OUT}/${mode}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/ads_runs.cmake)
  set_tests_properties(ads.${mode}_run PROPERTIES LABELS "app"
    ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endforeach()
set_tests_properties(ads.fill_run PROPERTIES FIXTURES_SETUP ad_shot)
add_test(NAME ads.screenshot COMMAND game_tests --gtest_filter=InterstitialScreenshot.*)
set_tests_properties(ads.screenshot PROPERTIES LABELS "app" FIXTURES_REQUIRED ad_shot
  ENVIRONMENT "${KELDRIN_TEST_ENV};KELDRIN_AD_SHOT=${ADS_OUT}/fill/ad.png")
