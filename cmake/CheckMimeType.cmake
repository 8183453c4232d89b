# Builds a MIME database from the program's file-type package alone and fails unless it maps
# *.ggf to the game record type.
#   cmake -DUPDATE_MIME_DATABASE=... -DPACKAGE=... -DWORK_DIR=... -P CheckMimeType.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/packages")
file(COPY "${PACKAGE}" DESTINATION "${WORK_DIR}/packages")
# The folder above the database is named as a data folder, so that the tool has nothing to note.
get_filename_component(data_dir "${WORK_DIR}" DIRECTORY)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_DIRS=${data_dir}" "${UPDATE_MIME_DATABASE}" "${WORK_DIR}"
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed OR errors)
  message(FATAL_ERROR "update-mime-database refused ${PACKAGE}: ${errors}")
endif()
file(READ "${WORK_DIR}/globs2" globs)
if(NOT globs MATCHES "application/x-ggf:\\*\\.ggf")
  message(FATAL_ERROR "*.ggf is not in the MIME database built from ${PACKAGE}:\n${globs}")
endif()
