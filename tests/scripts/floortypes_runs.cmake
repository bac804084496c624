# Packs the planted save into fresh folders with the consent answer, then runs the build-menu and
# the quick-build scripts and checks the saved queue and the analytics.
file(REMOVE_RECURSE ${OUT})

function(run_tool)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}): ${err}")
  endif()
  set(tool_out "${out}" PARENT_SCOPE)
endfunction()

function(fresh_folder D)
  file(MAKE_DIRECTORY ${D})
  run_tool(${SAVETOOL} pack ${DATA_DIR}/planted.json ${D}/saving)
  file(WRITE ${D}/settings "{\"cons\": 1, \"constpver\": \"1.0\"}\n")
endfunction()

function(analytics D result)
  file(GLOB logs ${D}/analytics-*.jsonl)
  set(all "")
  foreach(log IN LISTS logs)
    file(READ ${log} text)
    string(APPEND all "${text}")
  endforeach()
  set(${result} "${all}" PARENT_SCOPE)
endfunction()

set(ENV{SDL_VIDEODRIVER} offscreen)
fresh_folder(${OUT}/menu)
run_tool(${KELDRIN} --data-dir ${OUT}/menu --services ${DATA_DIR}/services.json --fixed-dt 0.05 --frames 120
  --script ${DATA_DIR}/build.txt --screenshot ${OUT}/menu.png)
analytics(${OUT}/menu menu_events)
string(FIND "${menu_events}" "\"event\":\"open_build_menu\",\"parameters\":[{\"name\":\"level\",\"long\":15}]" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the build menu's opening is not in the analytics")
endif()

fresh_folder(${OUT}/quick)
run_tool(${KELDRIN} --data-dir ${OUT}/quick --services ${DATA_DIR}/services.json --fixed-dt 0.05 --frames 120
  --script ${DATA_DIR}/quick.txt --screenshot ${OUT}/quick.png)
analytics(${OUT}/quick quick_events)
string(REGEX MATCHALL "\"event\":\"add_to_queue\",\"parameters\"" queued "${quick_events}")
list(LENGTH queued count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "${count} quick-build floors reported instead of 3")
endif()
# The three slots' types (the row sorted: 3, 2, 1) follow the two saved floors.
run_tool(${SAVETOOL} dump ${OUT}/quick/saving)
string(REGEX MATCH "\"NextFloors\": *\\[[^]]*\\]" next "${tool_out}")
string(REGEX REPLACE "[ \n\t]" "" next "${next}")
if(NOT next STREQUAL "\"NextFloors\":[0,1,3,2,1]")
  message(FATAL_ERROR "saved queue ${next}")
endif()
# Type 4 unlocked from its card in the open menu: its reveal is on screen 1.2 s later.
fresh_folder(${OUT}/unlock)
run_tool(${KELDRIN} --data-dir ${OUT}/unlock --services ${DATA_DIR}/services.json --fixed-dt 0.05 --frames 84
  --script ${DATA_DIR}/unlock.txt --screenshot ${OUT}/reveal.png)
analytics(${OUT}/unlock unlock_events)
string(FIND "${unlock_events}" "\"event\":\"new_type_of_floor\",\"parameters\":[{\"name\":\"floor_type\",\"long\":4}]" at)
if(at EQUAL -1)
  message(FATAL_ERROR "type 4 was not unlocked from its card")
endif()
message("floor-type runs: the build menu opened, three quick-build floors queued and saved, type 4 unlocked")
