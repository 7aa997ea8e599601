# Run by CPack on the staged files before it packs them: strips the programs
# as Debian's dh_strip does, the compiler's version notes included.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  execute_process(COMMAND file --brief "${file}" OUTPUT_VARIABLE type)
  if(type MATCHES "^ELF")
    execute_process(COMMAND "${CPACK_STRIP_PROGRAM}" --remove-section=.comment --remove-section=.note "${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
