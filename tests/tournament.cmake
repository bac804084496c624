# Whole runs of the tournament's button and windows from planted tournament files.
if(TARGET timeserver AND TARGET savetool)
  add_test(NAME app.tournament_run
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/tournament_run.sh $<TARGET_FILE:keldrin> $<TARGET_FILE:timeserver>
      $<TARGET_FILE:savetool> ${CMAKE_CURRENT_SOURCE_DIR}/data/notifications_save.json ${CMAKE_BINARY_DIR}/test-data/tournament)
  set_tests_properties(app.tournament_run PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
endif()
