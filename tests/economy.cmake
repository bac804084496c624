# The floor loop through the whole program: a scripted new game queues floors with the quick-build
# slots and builds them; its analytics hold the queueing, floors 1 to 11, the next type bought and
# the fast upgrade. No interstitial fills, so nothing stops the unattended run's time.
add_test(NAME app.economy_headless
  COMMAND ${CMAKE_COMMAND} -DKELDRIN=$<TARGET_FILE:keldrin> -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/data/economy/economy.txt
    -DSERVICES=${CMAKE_CURRENT_SOURCE_DIR}/data/economy/services.json
    -DDATA=${CMAKE_BINARY_DIR}/test-data/economy -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_economy_run.cmake)
set_tests_properties(app.economy_headless PROPERTIES LABELS "app" ENVIRONMENT "${KELDRIN_TEST_ENV}")
