# The legacy Hindi font is rebuilt from the Noto Devanagari font by tools/fontgen with Debian's Python
# (python3-fonttools) and HarfBuzz's tools; the checked-in file must be exactly what it writes.
find_program(KELDRIN_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(KELDRIN_SYSTEM_PYTHON)
  add_test(NAME fontgen.hindi_legacy_reproducible
    COMMAND ${CMAKE_COMMAND} -DPYTHON=${KELDRIN_SYSTEM_PYTHON} -DSOURCE=${CMAKE_SOURCE_DIR}
      -DWORK=${CMAKE_BINARY_DIR}/test-data/fontgen
      -P ${CMAKE_CURRENT_SOURCE_DIR}/consent/fixtures/CheckHindiLegacyFont.cmake)
  set_tests_properties(fontgen.hindi_legacy_reproducible PROPERTIES LABELS "data")
endif()
