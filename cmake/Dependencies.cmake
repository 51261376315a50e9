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

# Path finding and crowds: Recast builds the walk graphs, Detour and its crowd walk them.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
target_include_directories(marrowick_base SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(marrowick_base INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# Header-only: the engine compiles their implementations itself, so the web build needs no library.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
target_include_directories(marrowick_base SYSTEM INTERFACE ${STB_INCLUDE_DIR})

# OpenGL ES 3.0 draws everything; EGL gives tests a context with no window.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
target_link_libraries(marrowick_base INTERFACE PkgConfig::GLES)
