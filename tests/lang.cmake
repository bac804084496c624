# The --lang option sets the system language that the interface language follows.
add_test(NAME app.lang_by_name COMMAND keldrin --headless --frames 1 --lang Belarusian
  --data-dir ${CMAKE_BINARY_DIR}/test-data/lang)
set_tests_properties(app.lang_by_name PROPERTIES PASS_REGULAR_EXPRESSION "System language: Belarusian")
add_test(NAME app.lang_by_locale COMMAND keldrin --headless --frames 1 --lang pt_BR.UTF-8
  --data-dir ${CMAKE_BINARY_DIR}/test-data/lang)
set_tests_properties(app.lang_by_locale PROPERTIES PASS_REGULAR_EXPRESSION "System language: Portuguese")
add_test(NAME app.lang_unknown COMMAND keldrin --lang Klingon)
set_tests_properties(app.lang_unknown PROPERTIES WILL_FAIL TRUE)
set_tests_properties(app.lang_by_name app.lang_by_locale app.lang_unknown PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
keldrin_plant_consent(${CMAKE_BINARY_DIR}/test-data/lang app.lang_by_name app.lang_by_locale)
