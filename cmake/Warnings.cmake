# Warnings for the project's own targets (not for third-party headers, which come in as SYSTEM).
function(keldrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  if(KELDRIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
