# Fails when a text of the sources has no translation in a translation file: runs lupdate over the
# sources into a copy of the file and looks for texts it left unfinished, or that are finished but empty.
#   cmake -DLUPDATE=... -DTS_FILE=... -DINCLUDE_DIR=... -DSOURCE_DIRS="a;b" -DWORK_DIR=... -P CheckTranslations.cmake
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -source-language zh_TW -no-obsolete -locations none -I "${INCLUDE_DIR}"
                        ${SOURCE_DIRS} -ts "${copy}"
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${TS_FILE}")
endif()
file(READ "${copy}" content)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation>(</translation>|[ \t\r\n]*<numerusform></numerusform>)"
       empty "${content}")
if(empty)
  string(REGEX REPLACE "<translation[^\n]*" "" empty "${empty}")
  message(FATAL_ERROR "${name} has empty translations for:\n${empty}")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" unfinished "${content}")
if(unfinished)
  string(REGEX REPLACE "<translation[^\n]*" "" unfinished "${unfinished}")
  message(FATAL_ERROR "${name} lacks translations for:\n${unfinished}\n"
                      "Run `cmake --build build --target update_translations` and translate them.")
endif()
