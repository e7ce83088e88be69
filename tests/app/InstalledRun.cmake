# Installs the build into a fresh prefix and runs the installed program from a folder that is neither the prefix nor
# the source tree, the way a user starts it from a menu. It must find its own assets under <prefix>/share/arena,
# lay out the desktop entry and icons, and log nothing that could not be opened.
# -DBUILD=<build folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere ${WORK}/data)
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET ERROR_VARIABLE log
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${log}")
endif()
foreach(file bin/arena share/arena/Configs/DefaultConfig.txt share/arena/Settings/GameSetting.json
             share/applications/arena.desktop share/icons/hicolor/64x64/apps/arena.png
             share/icons/hicolor/256x256/apps/arena.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install did not lay out ${file}")
  endif()
endforeach()
execute_process(COMMAND ${prefix}/bin/arena --headless --autoplay --quit-after 5 --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}/elsewhere TIMEOUT 120 OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status)
set(log "${out}\n${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program exited with '${status}':\n${log}")
endif()
string(FIND "${log}" "Assets in '${prefix}/share/arena'." found)
if(found EQUAL -1)
  message(FATAL_ERROR "the installed program did not read the installed assets:\n${log}")
endif()
foreach(bad "[ERROR]" "[WARNING]" "cannot be opened" "can not be read" "default settings" "defaults are used")
  string(FIND "${log}" "${bad}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the installed program logged '${bad}':\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
