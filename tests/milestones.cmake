# A saved Earth tower one floor below the Tower of Pisa: held until floor 14 is finished, the reward
# popup is photographed in English and in Russian, and a run tapping its button is paid 2 gems with
# the landmark's id saved. A tower of 450 floors opens the map from the milestone bar.
set(MILESTONES_OUT ${CMAKE_BINARY_DIR}/test-data/milestones)
add_test(NAME milestones.runs
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSAVETOOL=$<TARGET_FILE:savetool>
    -DPLANTED=${CMAKE_CURRENT_SOURCE_DIR}/data/milestones/pisa.json
    -DSERVICES=${CMAKE_CURRENT_SOURCE_DIR}/data/hud/services.json
    -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/data/milestones/pisa.txt
    -DHOLD=${CMAKE_CURRENT_SOURCE_DIR}/data/milestones/hold.txt -DOUT=${MILESTONES_OUT}
    -DMAP_SAVE=${CMAKE_CURRENT_SOURCE_DIR}/data/milestones/map.json -DMAP_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/data/milestones/map.txt
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/milestones_runs.cmake)
# Windowed runs load Mesa, whose statics LeakSanitizer reports as leaks of an unknown module.
set_tests_properties(milestones.runs PROPERTIES LABELS "app" FIXTURES_SETUP milestone_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
add_test(NAME milestones.screenshots COMMAND game_tests --gtest_filter=MilestoneScreenshot.*)
set_tests_properties(milestones.screenshots PROPERTIES LABELS "app" FIXTURES_REQUIRED milestone_shots
  ENVIRONMENT "${KELDRIN_TEST_ENV};KELDRIN_MILESTONE_SHOTS=${MILESTONES_OUT}")
