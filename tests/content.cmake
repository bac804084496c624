# The content generator writes the same files that are checked in.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  # The interface painter needs pycairo and Pillow (Debian python3-cairo, python3-pil); a Python of
  # its own (pyenv, a virtual environment) may lack them while the system's has them.
  set(KELDRIN_CONTENT_PYTHON ${Python3_EXECUTABLE})
  execute_process(COMMAND ${KELDRIN_CONTENT_PYTHON} -c "import cairo, PIL" RESULT_VARIABLE keldrin_has_painter
    OUTPUT_QUIET ERROR_QUIET)
  if(NOT keldrin_has_painter EQUAL 0 AND EXISTS /usr/bin/python3)
    set(KELDRIN_CONTENT_PYTHON /usr/bin/python3)
  endif()
  add_test(NAME content.reproducible
    COMMAND ${CMAKE_COMMAND} -DPYTHON=${KELDRIN_CONTENT_PYTHON} -DSOURCE=${CMAKE_SOURCE_DIR}
      -DWORK=${CMAKE_BINARY_DIR}/test-data/content
      -P ${CMAKE_CURRENT_SOURCE_DIR}/tower/fixtures/CheckContentReproducible.cmake)
  set_tests_properties(content.reproducible PROPERTIES LABELS "data")
endif()
