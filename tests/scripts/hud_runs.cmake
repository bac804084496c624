# Packs the planted save into a fresh folder with the consent answer, then takes the HUD's picture
# the picture of the back key's quit question, and the cover of a run that goes offline.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
set(D ${OUT}/data)

function(run_tool)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}): ${err}")
  endif()
endfunction()

run_tool(${SAVETOOL} pack ${PLANTED} ${D}/saving)
file(WRITE ${D}/settings "{\"cons\": 1, \"constpver\": \"1.0\"}\n")
set(ENV{SDL_VIDEODRIVER} offscreen)
run_tool(${KELDRIN} --data-dir ${D} --services ${SERVICES} --fixed-dt 0.05 --frames 120 --screenshot ${OUT}/hud.png)
run_tool(${KELDRIN} --data-dir ${D} --services ${SERVICES} --fixed-dt 0.05 --frames 120 --script ${SCRIPT}
  --screenshot ${OUT}/back.png)
# Offline from 2 s on: the no-connection cover over everything.
run_tool(${KELDRIN} --data-dir ${D} --services ${OFFLINE} --fixed-dt 0.05 --frames 120 --screenshot ${OUT}/offline.png)
