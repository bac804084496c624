# Whole-program runs of the ads on the desktop stand-ins, on a planted save three Earth floors high
# with the consent answered and a 20 s interstitial cool-down. MODE "fill": the floor's end brings the
# countdown and an interstitial that closes itself; the service files hold its events, then a
# windowed run is photographed inside the ad. MODE "nofill": every load fails with 204 and is tried
# again 2, 4, 8 and 16 s after each failure.
function(run_tool)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}): ${err}")
  endif()
endfunction()

# A fresh data folder D with the planted save, the consent answer and the remote values.
function(plant D)
  file(REMOVE_RECURSE ${D})
  file(MAKE_DIRECTORY ${D})
  run_tool(${SAVETOOL} pack ${DATA}/planted.json ${D}/saving)
  file(WRITE ${D}/settings "{\"cons\": 1, \"constpver\": \"1.0\"}\n")
  file(WRITE ${D}/remote_config.json "{\"inter_cooldown\": 20}\n")
endfunction()

function(run_headless D frames services)
  plant(${D})
  run_tool(${KELDRIN} --headless --data-dir ${D} --fixed-dt 0.05 --frames ${frames} --script ${DATA}/hold.txt
    --services ${services})
endfunction()

function(expect_in file text)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks ${text}:\n${content}")
  endif()
endfunction()

# Rewarded load failures written by the appmetrica stand-in after a run of `frames` frames.
function(rewarded_failures frames out)
  run_headless(${OUT}/probe ${frames} ${DATA}/nofill.json)
  file(STRINGS ${OUT}/probe/analytics-appmetrica.jsonl lines REGEX "ad_load_failed.*rewarded")
  list(LENGTH lines n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# The first frame budget in [low, high] after which the run has written `count` rewarded failures
# (high when none has).
function(first_failure_frame count low high out)
  while(high GREATER low)
    math(EXPR mid "(${low} + ${high}) / 2")
    rewarded_failures(${mid} n)
    if(n GREATER_EQUAL count)
      set(high ${mid})
    else()
      math(EXPR low "${mid} + 1")
    endif()
  endwhile()
  set(${out} ${low} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "fill")
  set(D ${OUT}/fill)
  run_headless(${D} 2400 ${DATA}/fill.json)
  set(A ${D}/analytics-appmetrica.jsonl)
  set(F ${D}/analytics-firebase.jsonl)
  expect_in(${A} "\"event\":\"level_finish\"")
  foreach(event available started watch)
    expect_in(${A} "\"event\":\"video_ads_${event}\",\"json\":\"{\\\"ad_type\\\":\\\"interstitial\\\",\\\"placement\\\":\\\"before_10_floor\\\"")
  endforeach()
  expect_in(${A} "\\\"result\\\":\\\"watched\\\"")
  expect_in(${F} "\"event\":\"purchase\"")
  expect_in(${F} "\"event\":\"ad_impression\"")
  expect_in(${D}/analytics-attribution.jsonl "\"type\":\"ad_revenue\"")

  # A frame inside the interstitial: the floor ends near frame 1624 and the ad shows from about 1692
  # to 1752.
  plant(${D})
  execute_process(COMMAND ${KELDRIN} --data-dir ${D} --fixed-dt 0.05 --frames 1720 --script ${DATA}/hold.txt
                  --services ${DATA}/fill.json --screenshot ${OUT}/ad.png
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    if(err MATCHES "GL ES 3.0 context|SDL video|SDL window")
      message("no GL ES context: ${err}")
      return()
    endif()
    message(FATAL_ERROR "keldrin failed (${rc}): ${err}")
  endif()
elseif(MODE STREQUAL "nofill")
  set(D ${OUT}/nofill)
  run_headless(${D} 400 ${DATA}/nofill.json)
  foreach(file analytics-appmetrica.jsonl analytics-firebase.jsonl)
    file(READ ${D}/${file} content)
    if(NOT content MATCHES "ad_load_failed[^\n]*rewarded[^\n]*204" OR NOT content MATCHES "ad_load_failed[^\n]*interstitial[^\n]*204")
      message(FATAL_ERROR "${file} lacks both kinds' ad_load_failed with 204:\n${content}")
    endif()
  endforeach()
  # The first failure's frame, then each later one 40, 80, 160 and 320 frames (2, 4, 8, 16 s of the
  # game's time) after the one before it: never earlier, and late by at most a few frames of the game's
  # time standing still (a floor's landing, rounding).
  first_failure_frame(1 0 400 at)
  set(first ${at})
  set(count 1)
  foreach(gap 40 80 160 320)
    math(EXPR due "${at} + ${gap}")
    math(EXPR latest "${due} + 8")
    math(EXPR count "${count} + 1")
    first_failure_frame(${count} ${at} ${latest} found)
    math(EXPR earliest "${due} - 1")
    if(found LESS earliest OR found GREATER_EQUAL latest)
      message(FATAL_ERROR "failure ${count} at frame ${found}, due at ${due} (the one before at ${at})")
    endif()
    set(at ${found})
  endforeach()
  message("first failure at frame ${first}, the fifth at ${at}")
else()
  message(FATAL_ERROR "MODE is fill or nofill")
endif()
