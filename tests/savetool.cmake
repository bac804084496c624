# savetool: JSON -> file -> JSON gives the same text; a damaged file makes dump fail.
set(SAVETOOL_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/savetool)
set(SAVETOOL_OUT ${CMAKE_BINARY_DIR}/test-data/savetool)
foreach(kind main tournament)
  add_test(NAME savetool.roundtrip_${kind}
    COMMAND ${CMAKE_COMMAND} -DSAVETOOL=$<TARGET_FILE:savetool> -DKIND=${kind}
      -DINPUT=${SAVETOOL_DATA}/${kind}.json -DOUT=${SAVETOOL_OUT}
      -P ${SAVETOOL_DATA}/RoundTrip.cmake)
endforeach()
add_test(NAME savetool.damaged_file_fails COMMAND savetool dump ${SAVETOOL_DATA}/damaged_saving)
set_tests_properties(savetool.damaged_file_fails PROPERTIES WILL_FAIL TRUE)
set_tests_properties(savetool.roundtrip_main savetool.roundtrip_tournament savetool.damaged_file_fails
  PROPERTIES LABELS "tools")
