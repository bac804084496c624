# Whole-program runs of the gem shop, the settings popup and the cloud save, each from a planted save
# (tutorial done, 20 Earth floors, 120 gems, types 0 to 2 open) with the consent answer given.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} offscreen)

function(run_tool)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}): ${err}")
  endif()
  set(tool_out "${out}${err}" PARENT_SCOPE)
endfunction()

# A fresh data folder named name with the planted save and the consent answer.
function(plant name)
  file(MAKE_DIRECTORY ${OUT}/${name})
  run_tool(${SAVETOOL} pack ${DATA}/planted.json ${OUT}/${name}/saving)
  file(WRITE ${OUT}/${name}/settings "{\"cons\": 1, \"constpver\": \"1.0\"}\n")
endfunction()

function(expect_in file text)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks ${text}")
  endif()
endfunction()

# The gem "+" at frame 20 opens the shop with the top bar inside.
plant(open)
run_tool(${KELDRIN} --data-dir ${OUT}/open --services ${DATA}/games.json --fixed-dt 0.05 --frames 60
  --script ${DATA}/open.txt --screenshot ${OUT}/shop.png)
expect_in(${OUT}/open/analytics-firebase.jsonl "\"event\":\"shop_opened\",\"parameters\":[{\"name\":\"place\",\"string\":\"GEMS\"}]")

# Coins pack 0 (10 gems) and double-speed pack 0 (10 gems, 300 s) bought, then 200 frames in all.
plant(buy)
run_tool(${KELDRIN} --data-dir ${OUT}/buy --services ${DATA}/games.json --fixed-dt 0.05 --frames 200
  --script ${DATA}/buy.txt)
run_tool(${SAVETOOL} dump ${OUT}/buy/saving)
string(JSON gems GET "${tool_out}" Hard)
if(NOT gems EQUAL 100)
  message(FATAL_ERROR "120 gems less two packs of 10 should leave 100, the save holds ${gems}")
endif()
string(JSON booster GET "${tool_out}" Boosters 0)
string(JSON seconds GET "${booster}" Value)
if(seconds GREATER 300 OR seconds LESS 290)
  message(FATAL_ERROR "Double speed bought 5 s before the end should keep about 300 s, the save holds ${seconds}")
endif()
string(JSON points GET "${tool_out}" Locations 0 Points)
if(points LESS 1600000)
  message(FATAL_ERROR "The instant coins never arrived: ${points} coins")
endif()
foreach(event shop_opened bought_instant_coins bought_booster)
  expect_in(${OUT}/buy/analytics-firebase.jsonl "\"event\":\"${event}\"")
  expect_in(${OUT}/buy/analytics-appmetrica.jsonl "\"${event}\"")
endforeach()

# The settings popup from its button, its quality switch tapped at frame 60.
plant(settings)
run_tool(${KELDRIN} --data-dir ${OUT}/settings --services ${DATA}/games.json --fixed-dt 0.05 --frames 80
  --script ${DATA}/settings.txt --screenshot ${OUT}/settings.png)
expect_in(${OUT}/settings/analytics-firebase.jsonl
  "\"event\":\"quality_set\",\"parameters\":[{\"name\":\"quality\",\"string\":\"low\"}]")
expect_in(${OUT}/settings/settings "\"quality\": 0")

# Signed out, the leaderboards button shows the error message.
plant(signedout)
run_tool(${KELDRIN} --data-dir ${OUT}/signedout --services ${DATA}/signed-out.json --fixed-dt 0.05 --frames 90
  --script ${DATA}/leaders.txt --screenshot ${OUT}/leaders.png)

# A longer game in the cloud (40 floors, 900 played minutes) is adopted after the sign-in; the
# uploads that follow come at most every 30 s.
plant(cloud)
file(MAKE_DIRECTORY ${OUT}/cloud/cloud)
run_tool(${SAVETOOL} pack ${DATA}/cloud.json ${OUT}/cloud/cloud/saving.cloud)
file(WRITE ${OUT}/cloud/cloud/saving.cloud.json "{\"played_minutes\": 900}\n")
run_tool(${KELDRIN} --data-dir ${OUT}/cloud --services ${DATA}/games.json --fixed-dt 0.05 --frames 1300
  --screenshot ${OUT}/cloud.png)
string(FIND "${tool_out}" "Cloud Save Read: Success" read)
if(read EQUAL -1)
  message(FATAL_ERROR "No cloud read logged: ${tool_out}")
endif()
string(REGEX MATCHALL "Cloud Save Written: Success" writes "${tool_out}")
list(LENGTH writes uploads)
if(uploads LESS 1 OR uploads GREATER 3)
  message(FATAL_ERROR "65 s of play should upload once to three times, not ${uploads}")
endif()
run_tool(${SAVETOOL} dump ${OUT}/cloud/saving)
string(JSON floors LENGTH "${tool_out}" Locations 0 FloorsHistory)
if(floors LESS 40)
  message(FATAL_ERROR "The cloud's 40 floors were not adopted: the save holds ${floors}")
endif()
