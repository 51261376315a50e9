# The game loads everything from the folder "content" beside its program. Each folder of tools/ makes a part of it.
set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/content)
add_custom_target(content ALL)

if(MARROWICK_PREBUILT_CONTENT)
    file(CREATE_LINK ${MARROWICK_PREBUILT_CONTENT} ${CONTENT_OUTPUT} SYMBOLIC)
    return()
endif()

# These are loaded just as they are written.
file(MAKE_DIRECTORY ${CONTENT_OUTPUT})
foreach(folder screens texts config.json)
    file(CREATE_LINK ${CONTENT_SOURCE}/${folder} ${CONTENT_OUTPUT}/${folder} SYMBOLIC)
endforeach()

# Makes the outputs of custom commands part of the content, as the target `name`.
function(marrowick_content name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(content ${name})
endfunction()

marrowick_add_folders(${PROJECT_SOURCE_DIR}/tools)
