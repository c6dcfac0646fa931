# The web player: the engine of src/play/ (with what it needs of the core, no Qt) compiled to
# WebAssembly by Emscripten, and the page around it, gathered in ${CMAKE_BINARY_DIR}/web/ where
# `zebmap publish` finds them beside itself. Built only where em++ is installed.
find_program(ZEB_EMXX em++)
if(NOT ZEB_EMXX)
  message(STATUS "em++ not found: the web player is not built")
  return()
endif()

set(ZEB_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(ZEB_WEB_OBJ ${CMAKE_BINARY_DIR}/web-obj)
file(MAKE_DIRECTORY ${ZEB_WEB_DIR} ${ZEB_WEB_OBJ})
# em++ finds its own JavaScript modules there where `node` is not Debian's own.
set(ZEB_EMXX_RUN ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${ZEB_EMXX})

# The code page 932 tables, written from the system's iconv: the browser's C library has none.
add_executable(makecp932table tools/makecp932table.cpp)
target_link_libraries(makecp932table PRIVATE zebcore)
add_custom_command(OUTPUT ${ZEB_WEB_OBJ}/cp932table.inc
  COMMAND makecp932table ${ZEB_WEB_OBJ}/cp932table.inc
  DEPENDS makecp932table
  COMMENT "Writing the web player's code page 932 tables")

file(GLOB ZEB_WEB_ENGINE_SOURCES CONFIGURE_DEPENDS
  src/play/*.cpp src/document/*.cpp src/parts/*.cpp src/settings/*.cpp)
list(FILTER ZEB_WEB_ENGINE_SOURCES EXCLUDE REGEX "/cp932iconv\\.cpp$")
list(APPEND ZEB_WEB_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/web/cp932table.cpp ${CMAKE_SOURCE_DIR}/web/zebplayapi.cpp)

set(ZEB_WEB_OBJECTS)
foreach(source ${ZEB_WEB_ENGINE_SOURCES})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
  string(REPLACE "/" "_" name ${relative})
  set(object ${ZEB_WEB_OBJ}/${name}.o)
  set(extra)
  if(name STREQUAL "web_cp932table.cpp")
    set(extra ${ZEB_WEB_OBJ}/cp932table.inc)
  endif()
  add_custom_command(OUTPUT ${object}
    COMMAND ${ZEB_EMXX_RUN} -std=c++20 -O2 -DNDEBUG -I${CMAKE_SOURCE_DIR}/src -I${ZEB_WEB_OBJ}
            -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source} ${extra}
    DEPFILE ${object}.d
    COMMENT "em++ ${relative}")
  list(APPEND ZEB_WEB_OBJECTS ${object})
endforeach()

add_custom_command(OUTPUT ${ZEB_WEB_DIR}/zebplay.js ${ZEB_WEB_DIR}/zebplay.wasm
  COMMAND ${ZEB_EMXX_RUN} -O2 ${ZEB_WEB_OBJECTS} -o ${ZEB_WEB_DIR}/zebplay.js
          -sMODULARIZE=1 -sEXPORT_NAME=createZebPlay -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
          -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,HEAP32,HEAPU8
          -sEXPORTED_FUNCTIONS=_malloc,_free
  DEPENDS ${ZEB_WEB_OBJECTS}
  COMMENT "Linking the web player's engine")

# The page itself, copied beside the engine.
set(ZEB_WEB_PAGE_FILES index.html zebplay-page.js zebplay.css)
set(ZEB_WEB_PAGE_OUTPUTS)
foreach(file ${ZEB_WEB_PAGE_FILES})
  add_custom_command(OUTPUT ${ZEB_WEB_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/${file} ${ZEB_WEB_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND ZEB_WEB_PAGE_OUTPUTS ${ZEB_WEB_DIR}/${file})
endforeach()

add_custom_target(webplayer ALL DEPENDS ${ZEB_WEB_DIR}/zebplay.js ${ZEB_WEB_PAGE_OUTPUTS})
install(DIRECTORY ${ZEB_WEB_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zebmk/web)

# The page in headless Chromium against `zebmap play`; skipped where Chromium is not installed.
if(ZEB_TESTS AND TARGET zebmap)
  add_test(NAME web.PlayerInHeadlessChromium
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/webplayer_test.py $<TARGET_FILE:zebmap> ${CMAKE_SOURCE_DIR})
  set_tests_properties(web.PlayerInHeadlessChromium PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
endif()
