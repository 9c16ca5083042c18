# Compiles the help pages into Zelk.chm: run with -DBRON=<docs/help> -DWERK=<scratch dir>
# -DDOEL=<Zelk.chm to write> -DCHMCMD=<chmcmd>. chmcmd writes beside its project file, so it
# works on a copy of the pages.
file(REMOVE_RECURSE ${WERK})
file(COPY ${BRON}/ DESTINATION ${WERK})
execute_process(COMMAND ${CHMCMD} --no-html-scan Zelk.hhp
                WORKING_DIRECTORY ${WERK}
                RESULT_VARIABLE resultaat
                OUTPUT_VARIABLE uitvoer
                ERROR_VARIABLE uitvoer)
if(NOT resultaat EQUAL 0 OR NOT EXISTS ${WERK}/Zelk.chm)
    message(FATAL_ERROR "chmcmd could not compile the help file:\n${uitvoer}")
endif()
file(COPY_FILE ${WERK}/Zelk.chm ${DOEL})
