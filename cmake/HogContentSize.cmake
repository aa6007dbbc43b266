# One file of the content size check (see HogIncludeCheck.cmake): its lines
# after the preprocessor against its bound. Writes STAMP (with the count)
# and STAMP.d (the headers read, so that a changed header checks it again).
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND "${COMPILER}" ${FLAGS} -E -MD -MF "${STAMP}.d" -MT "${STAMP}" "${SOURCE}"
  OUTPUT_VARIABLE text
  ERROR_VARIABLE errors
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NAME}: the preprocessor failed:\n${errors}")
endif()
string(LENGTH "${text}" all)
string(REPLACE "\n" "" text "${text}")
string(LENGTH "${text}" rest)
math(EXPR lines "${all} - ${rest}")
set(bound ${LIMIT})
if(lines GREATER bound)
  file(REMOVE "${STAMP}")
  message(FATAL_ERROR "${NAME} reads ${lines} lines after the preprocessor, over its bound "
                      "of ${bound}: a header it includes pulls in more than the room layer "
                      "(the JSON library, the world or the engine?).")
endif()
file(WRITE "${STAMP}" "${lines}\n")
