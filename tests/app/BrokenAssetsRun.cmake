# Runs `arena --headless --autoplay` on a copy of the assets with one text of one file replaced; the run must end
# by itself with exit status 1 and say why on standard error.
# -DARENA=<program> -DASSETS=<shipped assets> -DWORK=<scratch folder> -DFILE=<file below the assets>
# -DFROM=<text> -DTO=<text> -DEXPECT=<text the log must hold>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
file(READ ${WORK}/assets/${FILE} text)
string(FIND "${text}" "${FROM}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "'${FROM}' is not in ${FILE}")
endif()
string(REPLACE "${FROM}" "${TO}" text "${text}")
file(WRITE ${WORK}/assets/${FILE} "${text}")
execute_process(COMMAND ${ARENA} --headless --autoplay --matches 2 --level 0 --seed 1 --assets ${WORK}/assets
                        --data-dir ${WORK}/data
                TIMEOUT 120 OUTPUT_QUIET ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got '${status}':\n${log}")
endif()
string(FIND "${log}" "${EXPECT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the log does not say '${EXPECT}':\n${log}")
endif()
file(REMOVE_RECURSE ${WORK})
