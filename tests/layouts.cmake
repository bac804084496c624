# The layout tool's check of the shipped content set, and of broken sets that it must refuse.
add_test(NAME layouts.check COMMAND layouttool check ${KELDRIN_RESOURCES_DIR})
add_test(NAME layouts.check_refuses_broken_sets
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:layouttool> -DRESOURCES=${KELDRIN_RESOURCES_DIR}
    -DFIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/broken -DWORK=${CMAKE_BINARY_DIR}/test-data/broken-sets
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/CheckBrokenSets.cmake)
set_tests_properties(layouts.check layouts.check_refuses_broken_sets PROPERTIES LABELS "data" ENVIRONMENT "${KELDRIN_TEST_ENV}")

# dump writes back exactly the source a binary was built from.
add_test(NAME layouts.dump_matches_source
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:layouttool> -DBINARY=${KELDRIN_RESOURCES_DIR}/Floors/Layouts/Binary/hall.bytes
    -DSOURCE=${CMAKE_SOURCE_DIR}/Resources/Floors/Layouts/Json/hall.json -DOUT=${CMAKE_BINARY_DIR}/test-data/hall-dump.json
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/CheckDump.cmake)
# build refuses a source the binary form cannot hold, naming the field, and writes nothing.
add_test(NAME layouts.build_refuses_bad_source
  COMMAND layouttool build ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/bad_layout_source.json ${CMAKE_BINARY_DIR}/test-data/bad.bytes)
set_tests_properties(layouts.build_refuses_bad_source PROPERTIES
  PASS_REGULAR_EXPRESSION "Doors\\[0\\]\\.D is 100, not a multiple of 45 from 0 to 315")
set_tests_properties(layouts.dump_matches_source layouts.build_refuses_bad_source PROPERTIES LABELS "data")
