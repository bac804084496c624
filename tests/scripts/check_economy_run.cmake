# Runs keldrin --headless --frames 12000 --fixed-dt 0.1 --script SCRIPT --data-dir DATA on a fresh
# folder and checks the analytics lines of the floor loop.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# The consent answer a player gave, so the run goes straight into the game.
file(WRITE ${DATA}/settings "{\"cons\": 1, \"constpver\": \"1.0\"}\n")
execute_process(COMMAND ${KELDRIN} --headless --frames 12000 --fixed-dt 0.1 --script ${SCRIPT} --data-dir ${DATA}
                --services ${SERVICES}
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "keldrin failed (${rc}): ${err}")
endif()
file(GLOB logs ${DATA}/analytics-*.jsonl)
set(all "")
foreach(log IN LISTS logs)
  file(READ ${log} text)
  string(APPEND all "${text}")
endforeach()
# The general service's typed parameters, the mobile one's JSON text as sent.
set(expected "\"event\":\"add_to_queue\",\"parameters\":[{\"name\":\"floor_type\",\"long\":0},{\"name\":\"source\",\"string\":\"FAST\"}]")
# Landing coins pay for the next type's slot and the fast upgrade.
list(APPEND expected "\"event\":\"new_type_of_floor\",\"parameters\":[{\"name\":\"floor_type\",\"long\":1}]")
list(APPEND expected "\"event\":\"floor_was_upgraded\",\"parameters\":[{\"name\":\"floor_type\",\"long\":0},{\"name\":\"source\",\"string\":\"FAST\"}]")
foreach(level RANGE 1 11)
  list(APPEND expected "\"event\":\"level_start\",\"json\":\"{\\\"level\\\":${level},")
  list(APPEND expected "\"event\":\"level_finish\",\"json\":\"{\\\"level\\\":${level},")
endforeach()
foreach(line IN LISTS expected)
  string(FIND "${all}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "analytics lack ${line}")
  endif()
endforeach()
message("economy run: queueing, floors 1 to 11, the new type and the upgrade reported")
