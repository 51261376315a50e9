# The browser build's libraries, made ready by scripts/web-toolchain: header-only ones through a folder of
# symlinks (the machine's /usr/include would bring its C library along), zlib from its sources.
set(MARROWICK_WEB_CACHE ${PROJECT_SOURCE_DIR}/.cache/web CACHE PATH "Where scripts/web-toolchain put its files")
if(NOT EXISTS ${MARROWICK_WEB_CACHE}/include OR NOT EXISTS ${MARROWICK_WEB_CACHE}/zlib/zlib.h)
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

# The engine draws with OpenGL ES 3.0, which the browser gives as WebGL 2: whatever links the engine needs it.
target_link_options(marrowick_base INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
