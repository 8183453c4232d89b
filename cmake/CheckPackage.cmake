# Makes the Debian package from the build folder's CPack configuration into WORK_DIR and checks what
# it holds: the package's name and section, every file of FILES (paths under /usr, "name:mode" with
# mode as dpkg-deb lists it) owned by root, nothing outside /usr, and every package of DEPENDS
# among the packages it depends on.
#   cmake -DCPACK=... -DDPKG_DEB=... -DCONFIG=.../CPackConfig.cmake -DWORK_DIR=...
#         -DFILES="usr/bin/reversi:-rwxr-xr-x;..." -DDEPENDS="libc6;..." -P CheckPackage.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CommandOutput.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" --config "${CONFIG}" -G DEB -B "${WORK_DIR}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages "${WORK_DIR}/reversi_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages named reversi_*.deb in ${WORK_DIR}, not one:\n${output}")
endif()

set(problems)
command_output(name "${DPKG_DEB}" --field "${packages}" Package)
command_output(section "${DPKG_DEB}" --field "${packages}" Section)
if(NOT name STREQUAL "reversi\n" OR NOT section STREQUAL "games\n")
  string(APPEND problems "\n  package ${name} in section ${section}, not reversi in games")
endif()

command_output(listing "${DPKG_DEB}" --contents "${packages}")
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES " \\./(usr/.*)?$")
    string(APPEND problems "\n  outside /usr: ${entry}")
  endif()
endforeach()
foreach(file IN LISTS FILES)
  string(REGEX REPLACE ":[^:]*$" "" path "${file}")
  string(REGEX REPLACE "^.*:" "" mode "${file}")
  string(REPLACE "." "\\." pattern "${path}")
  if(NOT listing MATCHES "(^|\n)${mode} root/root [^\n]* \\./${pattern}\n")
    string(APPEND problems "\n  no /${path} with mode ${mode}, owned by root")
  endif()
endforeach()

command_output(depends "${DPKG_DEB}" --field "${packages}" Depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" depends "${depends}")
string(REGEX MATCHALL "[^, \n]+" depends "${depends}")
foreach(package IN LISTS DEPENDS)
  if(NOT package IN_LIST depends)
    string(APPEND problems "\n  ${package} is not among the dependencies: ${depends}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The package ${packages} is not as it should be:${problems}\n\nIts files:\n${listing}")
endif()
