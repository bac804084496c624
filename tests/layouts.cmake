# The layout tool's check of the shipped content set, and of broken sets that it must refuse.
add_test(NAME layouts.check COMMAND layouttool check ${KELDRIN_RESOURCES_DIR})
add_test(NAME layouts.check_refuses_broken_sets
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:layouttool> -DRESOURCES=${KELDRIN_RESOURCES_DIR}
    -DFIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/broken -DWORK=${CMAKE_BINARY_DIR}/test-data/broken-sets
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/CheckBrokenSets.cmake)
set_tests_properties(layouts.check layouts.check_refuses_broken_sets PROPERTIES LABELS "data" ENVIRONMENT "${KELDRIN_TEST_ENV}")
