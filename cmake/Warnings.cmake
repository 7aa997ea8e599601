# Our own targets are built strict; third-party code is not touched.
function(hueloom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
