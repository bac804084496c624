# A whole run of the game with server time, leaving for the background and coming back.
if(TARGET timeserver AND TARGET savetool)
  add_test(NAME app.notifications_run
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/notifications_run.sh $<TARGET_FILE:keldrin> $<TARGET_FILE:timeserver>
      $<TARGET_FILE:savetool> ${CMAKE_CURRENT_SOURCE_DIR}/data/notifications_save.json ${CMAKE_BINARY_DIR}/test-data/notifications)
  set_tests_properties(app.notifications_run PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
endif()
