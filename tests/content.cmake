# The content generator writes the same files that are checked in.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME content.reproducible
    COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE} -DSOURCE=${CMAKE_SOURCE_DIR}
      -DWORK=${CMAKE_BINARY_DIR}/test-data/content
      -P ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/CheckContentReproducible.cmake)
  set_tests_properties(content.reproducible PROPERTIES LABELS "data")
endif()
