# The display check of scripts/play, first on its own for each way a run may go without a display,
# then through the script itself, which must stop before it installs or builds anything.
cmake_minimum_required(VERSION 3.25)
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER)

# Each case: expected exit code | extra environment | the arguments of the run.
set(i 0)
foreach(entry
    "2||--window 300x600"
    "2|SDL_VIDEODRIVER=|"
    "0||--headless --frames 10"
    "0||--help"
    "0||--floors-report 5"
    "0|SDL_VIDEODRIVER=offscreen|--demo render"
    "0|DISPLAY=:0|"
    "0|WAYLAND_DISPLAY=wayland-0|")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 expected)
  list(GET parts 1 env)
  list(GET parts 2 args)
  separate_arguments(args UNIX_COMMAND "${args}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${no_display} ${env}
            bash -c "source scripts/setup.sh && keldrin_require_display \"$@\"" check ${args}
    WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "case ${i} (env '${env}', args '${args}'): exit ${rc}, expected ${expected}: ${err}")
  endif()
  math(EXPR i "${i} + 1")
endforeach()

# Only bash and dirname on the path: should the script go past its check, it fails at once instead
# of installing packages or building.
file(REMOVE_RECURSE ${WORK}/bin)
file(MAKE_DIRECTORY ${WORK}/bin)
foreach(tool bash dirname)
  find_program(path_${tool} ${tool} REQUIRED)
  file(CREATE_LINK ${path_${tool}} ${WORK}/bin/${tool} SYMBOLIC)
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${no_display} PATH=${WORK}/bin ${SOURCE}/scripts/play --window 300x600
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "scripts/play without a display exited ${rc}, expected 2: ${out}${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "scripts/play without a display wrote to stdout: ${out}")
endif()
if(NOT err STREQUAL "No display: add --headless, or set DISPLAY (SDL_VIDEODRIVER=offscreen renders without one)\n")
  message(FATAL_ERROR "scripts/play without a display said: ${err}")
endif()
