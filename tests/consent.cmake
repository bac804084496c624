# Whole runs of the game through the consent flow, with the lookups served on loopback.
if(TARGET regionserver)
  foreach(case us de offline)
    add_test(NAME app.consent_${case}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/consent_run.sh $<TARGET_FILE:keldrin> $<TARGET_FILE:regionserver>
        ${CMAKE_BINARY_DIR}/test-data/consent-${case} ${case})
    set_tests_properties(app.consent_${case} PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
  endforeach()
endif()
# The terms popup in five locales, pictured by the real start-up on fresh data folders (Debian's Python
# with Pillow reads the pictures). Skipped where no GL ES 3 context can be made.
find_program(KELDRIN_PIL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(KELDRIN_PIL_PYTHON)
  add_test(NAME app.consent_screenshots
    COMMAND ${KELDRIN_PIL_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/consent_screenshots.py $<TARGET_FILE:keldrin>
      ${CMAKE_BINARY_DIR}/test-data/consent-screenshots)
  set_tests_properties(app.consent_screenshots PROPERTIES LABELS "app"
    ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
    SKIP_REGULAR_EXPRESSION "no GL ES context")
endif()
