# The browser build's libraries, made ready by scripts/web-toolchain: header-only ones through a folder of
# symlinks (the machine's /usr/include would bring its C library along), zlib, Ogg and Vorbis from their sources.
set(MARROWICK_WEB_CACHE ${PROJECT_SOURCE_DIR}/.cache/web CACHE PATH "Where scripts/web-toolchain put its files")
if(NOT EXISTS ${MARROWICK_WEB_CACHE}/include OR NOT EXISTS ${MARROWICK_WEB_CACHE}/zlib/zlib.h
   OR NOT EXISTS ${MARROWICK_WEB_CACHE}/ogg/include/ogg/ogg.h
   OR NOT EXISTS ${MARROWICK_WEB_CACHE}/vorbis/include/vorbis/vorbisenc.h
   OR NOT EXISTS ${MARROWICK_WEB_CACHE}/recast/Detour/Include/DetourNavMesh.h)
    message(FATAL_ERROR "The web libraries are missing from ${MARROWICK_WEB_CACHE}: run scripts/web-toolchain")
endif()

# Failures are exceptions (see the design), and wasm's own are the small and quick ones.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# stb's headers are included by their own names, as natively.
target_include_directories(marrowick_base SYSTEM INTERFACE ${MARROWICK_WEB_CACHE}/include
                                                          ${MARROWICK_WEB_CACHE}/include/stb)
target_compile_definitions(marrowick_base INTERFACE FMT_HEADER_ONLY)

enable_language(C)
set(zlib_dir ${MARROWICK_WEB_CACHE}/zlib)
add_library(marrowick_zlib STATIC
    ${zlib_dir}/adler32.c ${zlib_dir}/compress.c ${zlib_dir}/crc32.c ${zlib_dir}/deflate.c ${zlib_dir}/gzclose.c
    ${zlib_dir}/gzlib.c ${zlib_dir}/gzread.c ${zlib_dir}/gzwrite.c ${zlib_dir}/infback.c ${zlib_dir}/inffast.c
    ${zlib_dir}/inflate.c ${zlib_dir}/inftrees.c ${zlib_dir}/trees.c ${zlib_dir}/uncompr.c ${zlib_dir}/zutil.c)
target_include_directories(marrowick_zlib SYSTEM PUBLIC ${zlib_dir})
# Not our code: its warnings are zlib's to mend.
target_compile_options(marrowick_zlib PRIVATE -w -DHAVE_UNISTD_H)
add_library(ZLIB::ZLIB ALIAS marrowick_zlib)
target_link_libraries(marrowick_base INTERFACE ZLIB::ZLIB)

# Path finding and crowds from their sources: Recast builds the walk graphs, Detour and its crowd walk them. Their
# headers are included by their own names, as natively.
set(recast_dir ${MARROWICK_WEB_CACHE}/recast)
file(GLOB recast_sources ${recast_dir}/Recast/Source/*.cpp ${recast_dir}/Detour/Source/*.cpp
     ${recast_dir}/DetourCrowd/Source/*.cpp)
add_library(marrowick_recast STATIC ${recast_sources})
target_include_directories(marrowick_recast SYSTEM PUBLIC ${recast_dir}/Recast/Include ${recast_dir}/Detour/Include
                                                          ${recast_dir}/DetourCrowd/Include)
# Not our code: its warnings are theirs to mend.
target_compile_options(marrowick_recast PRIVATE -w -O2)
target_link_libraries(marrowick_base INTERFACE marrowick_recast)

# Ogg and the Vorbis encoder, for the sound tool alone: the game plays its sounds through the browser's decoder.
# Ogg's configure step would write the header of its integer types; wasm has the standard ones.
set(ogg_dir ${MARROWICK_WEB_CACHE}/ogg)
set(ogg_types ${CMAKE_CURRENT_BINARY_DIR}/ogg-include/ogg/config_types.h)
file(WRITE ${ogg_types}.new [=[
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
]=])
file(COPY_FILE ${ogg_types}.new ${ogg_types} ONLY_IF_DIFFERENT)
set(vorbis_dir ${MARROWICK_WEB_CACHE}/vorbis/lib)
set(vorbis_sources)
foreach(name analysis bitrate block codebook envelope floor0 floor1 info lookup lpc lsp mapping0 mdct psy registry
             res0 sharedbook smallft synthesis vorbisenc window)
    list(APPEND vorbis_sources ${vorbis_dir}/${name}.c)
endforeach()
add_library(marrowick_vorbisenc STATIC ${ogg_dir}/src/bitwise.c ${ogg_dir}/src/framing.c ${vorbis_sources})
target_include_directories(marrowick_vorbisenc SYSTEM PUBLIC ${ogg_dir}/include ${CMAKE_CURRENT_BINARY_DIR}/ogg-include
                                                             ${MARROWICK_WEB_CACHE}/vorbis/include)
target_include_directories(marrowick_vorbisenc PRIVATE ${vorbis_dir})
# Not our code: its warnings are theirs to mend.
target_compile_options(marrowick_vorbisenc PRIVATE -w -O2)

# The engine draws with OpenGL ES 3.0, which the browser gives as WebGL 2: whatever links the engine needs it.
target_link_options(marrowick_base INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
