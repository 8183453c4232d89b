# command_output(VARIABLE COMMAND [ARGUMENTS...]) runs the command and sets VARIABLE to what it
# printed on standard output, with the semicolons that CMake would take for list separators made
# commas. A command that fails ends the script with what it printed on standard error.
function(command_output output)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE text ERROR_VARIABLE errors)
  if(failed)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "${command} failed: ${errors}")
  endif()
  string(REPLACE ";" "," text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
