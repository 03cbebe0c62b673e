# cmake -DSOURCE_DIR=… -DBUILD_DIR=… -DEMCMAKE=… -DWERROR=ON|OFF -DPAGE=… -P buildpage.cmake
# Configures the emscripten tree when it has none or other settings, builds it, and
# copies its page to PAGE.

# emscripten's optimiser needs Debian's acorn, which a node from elsewhere does not find;
# Debian's own node finds it anyway.
set(ENV{NODE_PATH} /usr/share/nodejs)
# The host's flags (a package build's hardening, its -O2 and -g) are for its own
# compiler and linker; the page keeps the flags of web/CMakeLists.txt.
foreach(variable CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
  unset(ENV{${variable}})
endforeach()

# The whole program at -Oz, the page's libraries as its own code: the smallest
# WebAssembly, the quickest to compile and the least memory in the browser.
set(sizeFlags "-Oz -DNDEBUG")
set(cache ${BUILD_DIR}/CMakeCache.txt)
set(configured "")
if(EXISTS ${cache})
  file(STRINGS ${cache} configured REGEX "^(THERMISTOR_WERROR:BOOL|CMAKE_CXX_FLAGS_MINSIZEREL:STRING)=")
endif()
if(NOT configured STREQUAL "CMAKE_CXX_FLAGS_MINSIZEREL:STRING=${sizeFlags};THERMISTOR_WERROR:BOOL=${WERROR}")
  execute_process(
      COMMAND ${EMCMAKE} ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G Ninja
              -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL=${sizeFlags}
              -DTHERMISTOR_GUI=OFF -DTHERMISTOR_TESTS=OFF -DTHERMISTOR_WEB=OFF
              -DTHERMISTOR_WERROR=${WERROR}
      COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BUILD_DIR}/thermistor-chart.html
                        ${PAGE} COMMAND_ERROR_IS_FATAL ANY)
