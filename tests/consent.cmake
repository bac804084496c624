# Whole runs of the game through the consent flow, with the lookups served on loopback.
if(TARGET regionserver)
  foreach(case us de offline)
    add_test(NAME app.consent_${case}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/consent_run.sh $<TARGET_FILE:keldrin> $<TARGET_FILE:regionserver>
        ${CMAKE_BINARY_DIR}/test-data/consent-${case} ${case})
    set_tests_properties(app.consent_${case} PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
  endforeach()
endif()
