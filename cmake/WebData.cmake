# Packs the built content into marrowick.data and its loader marrowick.data.js, for the page to download.
# cmake -DPACKAGER=<file_packager> -DCONTENT=<folder> -DOUTPUT=<folder> -P WebData.cmake
# The content folder is made of symlinks, which the packager does not follow, so each entry goes in by its real
# path. The files are only replaced when the content changed, so that browsers keep their cached copy.
file(GLOB entries ${CONTENT}/*)
set(arguments)
foreach(entry IN LISTS entries)
    get_filename_component(name ${entry} NAME)
    file(REAL_PATH ${entry} real)
    list(APPEND arguments --preload ${real}@/content/${name})
endforeach()

set(staging ${OUTPUT}/data-staging)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})
if(arguments)
    execute_process(COMMAND ${PACKAGER} ${staging}/marrowick.data ${arguments} --js-output=${staging}/marrowick.data.js
                            --no-node WORKING_DIRECTORY ${staging} RESULT_VARIABLE failed OUTPUT_VARIABLE said
                            ERROR_VARIABLE said)
    if(failed)
        message(FATAL_ERROR "Packing the content failed: ${said}")
    endif()
else()
    file(WRITE ${staging}/marrowick.data "")
    file(WRITE ${staging}/marrowick.data.js "// No content to load.\n")
endif()
foreach(name marrowick.data marrowick.data.js)
    file(COPY_FILE ${staging}/${name} ${OUTPUT}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(REMOVE_RECURSE ${staging})
