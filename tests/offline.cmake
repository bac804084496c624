# Whole runs of the game paying the time away: at start and on a return from the background.
if(TARGET timeserver AND TARGET savetool)
  add_test(NAME app.offline_run
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/offline_run.sh $<TARGET_FILE:keldrin> $<TARGET_FILE:timeserver>
      $<TARGET_FILE:savetool> ${CMAKE_CURRENT_SOURCE_DIR}/data/notifications_save.json ${CMAKE_BINARY_DIR}/test-data/offline)
  set_tests_properties(app.offline_run PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
endif()
