# The floors report of the shipped content: the same seed prints the same 50 floors twice.
add_test(NAME floorsreport.seeded_run_reproducible
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:floorsreport> -DRESOURCES=${KELDRIN_RESOURCES_DIR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/CheckFloorsReport.cmake)
set_tests_properties(floorsreport.seeded_run_reproducible PROPERTIES LABELS "data" ENVIRONMENT "${KELDRIN_TEST_ENV}")
