# The floors report of the shipped content: the same seed prints the same 50 floors twice.
add_test(NAME floorsreport.seeded_run_reproducible
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:floorsreport> -DRESOURCES=${KELDRIN_RESOURCES_DIR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/CheckFloorsReport.cmake)
set_tests_properties(floorsreport.seeded_run_reproducible PROPERTIES LABELS "data" ENVIRONMENT "${KELDRIN_TEST_ENV}")
# The same report from the game binary.
add_test(NAME app.floors_report COMMAND keldrin --headless --floors-report 5 --seed 2024
  --data-dir ${CMAKE_BINARY_DIR}/test-data/floors-report)
set_tests_properties(app.floors_report PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}"
  PASS_REGULAR_EXPRESSION "floor 5: Floor: layout name: .*floors 5, history 6")
