# Runs `arena --headless --autoplay` twice with the same seed and options on fresh data folders; the reports must
# be byte-identical. -DARENA=<program> -DWORK=<scratch folder>
foreach(run 1 2)
  file(REMOVE_RECURSE ${WORK}/data${run})
  file(MAKE_DIRECTORY ${WORK}/data${run})
  execute_process(COMMAND ${ARENA} --headless --autoplay --matches 1 --level 0 --seed 5 --data-dir ${WORK}/data${run}
                  OUTPUT_VARIABLE out${run} ERROR_QUIET RESULT_VARIABLE status${run})
  if(NOT status${run} EQUAL 0)
    message(FATAL_ERROR "autoplay run ${run} exited with ${status${run}}")
  endif()
endforeach()
if(out1 STREQUAL "")
  message(FATAL_ERROR "autoplay printed no report")
endif()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "the same seed gave different reports:\n${out1}\n${out2}")
endif()
message(STATUS "${out1}")
