# Runs keldrin --demo render --screenshot OUT --frames 30 and checks that a PNG of the window's size came out.
file(REMOVE ${OUT})
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${KELDRIN} --demo render --screenshot ${OUT} --frames 30 --window 270x585
                        --data-dir ${dir}/render-demo-data
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  if(err MATCHES "GL ES 3.0 context|SDL video|SDL window")
    message("no GL ES context: ${err}")
    return()
  endif()
  message(FATAL_ERROR "keldrin failed (${rc}): ${err}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ ${OUT} header LIMIT 24 HEX)
# PNG signature, then the IHDR chunk's width and height (270 x 585).
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000010e00000249")
  message(FATAL_ERROR "not a 270x585 PNG: ${header}")
endif()
message("screenshot ${OUT}")
