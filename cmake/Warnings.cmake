# Our own targets are built strict; third-party code is not touched. Warnings
# fail the build where we check it (CI and the test scripts), not a user's
# build with another compiler.
option(HUELOOM_WERROR "Treat warnings as errors" OFF)

function(hueloom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
  if(HUELOOM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
