# What the engine and the tools build on. A host finds its own system libraries.
add_library(marrowick_base INTERFACE)
target_include_directories(marrowick_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(marrowick_base INTERFACE GLM_FORCE_CTOR_INIT)

if(EMSCRIPTEN)
    include(cmake/WebDependencies.cmake)
    return()
endif()

find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
target_link_libraries(marrowick_base INTERFACE fmt::fmt ZLIB::ZLIB)
