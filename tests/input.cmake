# Scripted touches through the whole program, headless.
add_test(NAME app.script_replay COMMAND keldrin --headless --frames 20 --fixed-dt 0.0166
  --script ${CMAKE_CURRENT_SOURCE_DIR}/data/touches/hold.txt --data-dir ${CMAKE_BINARY_DIR}/test-data/script)
add_test(NAME app.script_bad_line COMMAND keldrin --headless --frames 1
  --script ${CMAKE_CURRENT_SOURCE_DIR}/data/touches/bad.txt --data-dir ${CMAKE_BINARY_DIR}/test-data/script)
# A bad script stops the start with the file and line named.
set_tests_properties(app.script_bad_line PROPERTIES PASS_REGULAR_EXPRESSION "bad.txt:2: unknown step 'swipe'")
set_tests_properties(app.script_replay app.script_bad_line PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
keldrin_plant_consent(${CMAKE_BINARY_DIR}/test-data/script app.script_replay app.script_bad_line)
