# Installs the build into PREFIX and checks the layout: the programs, the menu entry with its icon,
# and the sample world, which the installed zebmap reads.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected bin/zebmap share/zebmk/sample/zebmap.dat share/zebmk/sample/zebchip.gif share/zebmk/sample/zebchip.bmp)
if(WITH_EDITOR)
  list(APPEND expected bin/zebmk share/applications/zebmk.desktop
       share/icons/hicolor/48x48/apps/zebmk.png share/icons/hicolor/96x96/apps/zebmk.png)
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(path share/zebmk/sample/backup share/zebmk/sample/user.html)
  if(EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "installed what running the editor leaves behind: ${path}")
  endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/zebmap info ${PREFIX}/share/zebmk/sample/zebmap.dat
                RESULT_VARIABLE status OUTPUT_VARIABLE info)
if(NOT status EQUAL 0 OR NOT info MATCHES "map_size: ")
  message(FATAL_ERROR "the installed zebmap does not read the sample world: ${status}\n${info}")
endif()
# The web player, where the build has it: the installed zebmap publishes with the installed page.
if(EXISTS ${BUILD}/web/zebplay.wasm)
  execute_process(COMMAND ${PREFIX}/bin/zebmap publish ${PREFIX}/share/zebmk/sample/zebmap.dat ${PREFIX}/published
                  RESULT_VARIABLE status ERROR_VARIABLE why OUTPUT_QUIET)
  if(NOT status EQUAL 0 OR NOT EXISTS ${PREFIX}/published/zebplay.wasm)
    message(FATAL_ERROR "the installed zebmap does not publish the sample world: ${status}\n${why}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
