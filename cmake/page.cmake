# The page is built by emscripten in a tree of its own under this one, from the same
# sources, and lands beside the desktop binary as thermistor-chart.html.
set(page ${PROJECT_BINARY_DIR}/thermistor-chart.html)
add_custom_target(web ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${PROJECT_BINARY_DIR}/page
            -DEMCMAKE=${THERMISTOR_EMCMAKE} -DWERROR=${THERMISTOR_WERROR} -DPAGE=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/buildpage.cmake
    BYPRODUCTS ${page}
    COMMENT "The page, built by emscripten"
    VERBATIM)
install(FILES ${page} DESTINATION ${CMAKE_INSTALL_DATADIR}/thermistor-chart)
