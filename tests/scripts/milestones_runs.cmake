# Packs the planted save (14 floors in the history, Pisa at 14) into fresh folders with the consent
# answer; photographs the reward popup in two languages, then claims it in a headless run.
file(REMOVE_RECURSE ${OUT})

function(run_tool)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}): ${err}")
  endif()
endfunction()

function(fresh_folder dir)
  file(MAKE_DIRECTORY ${dir})
  run_tool(${SAVETOOL} pack ${PLANTED} ${dir}/saving)
  file(WRITE ${dir}/settings "{\"cons\": 1, \"constpver\": \"1.0\"}\n")
endfunction()

set(ENV{SDL_VIDEODRIVER} offscreen)
fresh_folder(${OUT}/english)
run_tool(${KELDRIN} --data-dir ${OUT}/english --services ${SERVICES} --fixed-dt 0.05 --frames 2000 --script ${HOLD}
  --screenshot ${OUT}/pisa.png)
fresh_folder(${OUT}/russian)
run_tool(${KELDRIN} --data-dir ${OUT}/russian --services ${SERVICES} --fixed-dt 0.05 --frames 2000 --script ${HOLD}
  --lang russian --screenshot ${OUT}/pisa_russian.png)

# 450 floors: the map button opens the map with the first curve half travelled.
file(MAKE_DIRECTORY ${OUT}/map)
run_tool(${SAVETOOL} pack ${MAP_SAVE} ${OUT}/map/saving)
file(WRITE ${OUT}/map/settings "{\"cons\": 1, \"constpver\": \"1.0\"}\n")
run_tool(${KELDRIN} --data-dir ${OUT}/map --services ${SERVICES} --fixed-dt 0.05 --frames 100 --script ${MAP_SCRIPT}
  --screenshot ${OUT}/map.png)

fresh_folder(${OUT}/claim)
run_tool(${KELDRIN} --headless --data-dir ${OUT}/claim --services ${SERVICES} --fixed-dt 0.05 --frames 2000
  --script ${SCRIPT})
execute_process(COMMAND ${SAVETOOL} dump ${OUT}/claim/saving RESULT_VARIABLE rc OUTPUT_VARIABLE dump ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "savetool dump failed (${rc}): ${err}")
endif()
# The planted save holds 35 gems and no reached ids.
string(JSON hard GET "${dump}" Hard)
string(JSON reached GET "${dump}" Locations 0 Milestones)
string(REGEX REPLACE "[ \n]" "" reached "${reached}")
if(NOT hard EQUAL 37 OR NOT reached STREQUAL "[200]")
  message(FATAL_ERROR "after the claim: Hard ${hard} (37 expected), Milestones ${reached} ([200] expected)")
endif()
message("milestones run: the Pisa popup shown in two languages and paid 2 gems once")
