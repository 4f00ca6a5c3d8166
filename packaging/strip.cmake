# Run by CPack on the staged files before they are packed: strips the
# program as Debian's dh_strip does, without the sections nobody reads.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/quadrilla")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT programs)
  message(FATAL_ERROR "No program to strip below ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
