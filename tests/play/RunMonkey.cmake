# Lets the monkey loose on one data folder several times in a row, each run a restart on the saves the last one left,
# days later and with its own seed; every run must end well. Variables:
#   DRIVE      the program          SCRIPT   the monkey's script
#   FOLDER     a scratch folder, emptied first
#   SAVES      a folder of saves to start from (optional; a new game without it)
#   RUNS       how many runs
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
if(SAVES)
    file(COPY ${SAVES}/ DESTINATION ${FOLDER}/saves)
endif()
foreach(run RANGE 1 ${RUNS})
    math(EXPR clock "1700000000 + ${run} * 86400 * 3")
    execute_process(COMMAND ${DRIVE} --data-dir saves --clock ${clock} --seed ${run} ${SCRIPT}
                    WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "run ${run}: status ${status}\n-- stdout:\n${out}-- stderr:\n${err}")
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "run ${run} ended with status ${status}")
    endif()
endforeach()
