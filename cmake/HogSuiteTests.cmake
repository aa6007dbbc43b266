# Run at build time, once the test program is linked: writes the ctest file
# that runs each test suite of it in one process, and each case of a long
# parameterised suite in its own.
#   cmake -D EXE=<program> -D OUT=<ctest file> -D LABELS=<suite label map>
#         -D WORKDIR=<folder> -P HogSuiteTests.cmake
# LABELS holds the lists `_hog_suite_<Suite>` that hog_test_labels writes.
execute_process(COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed: ${status}")
endif()
include("${LABELS}")
string(REPLACE "\n" ";" lines "${listing}")
set(text "")
set(suite "")
# The suites that play a whole chapter or a game, by far the longest: the
# cases of such a parameterised suite ("Instance/Suite") keep a process each
# and run side by side, and a first run, which has no timings of its own,
# starts them first so that none is left running alone at the end. Every
# other suite runs in one process, whose start costs more than most cases.
set(long "Playthrough|BotRun|WholeGame|Window|Rebuild")
# The whole game played at the window takes several times as long as any
# other case: it starts before every other, or the run ends waiting on it
# alone.
set(longest "WholeGameWindow")
macro(_hog_add name filter)
  set(cost 1)
  if("${name}" MATCHES "${longest}")
    set(cost 1000)
  elseif("${name}" MATCHES "${long}")
    set(cost 100)
  endif()
  string(APPEND text "add_test([=[${name}]=] [=[${EXE}]=] [=[--gtest_filter=${filter}]=])\n"
    "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] LABELS [=[${labels}]=] COST ${cost})\n")
endmacro()
foreach(line IN LISTS lines)
  if(suite MATCHES "/" AND suite MATCHES "${long}" AND line MATCHES "^  ([^ ]+)")
    _hog_add("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
    continue()
  endif()
  # A suite's line: "Suite.", "Instance/Suite." or "Suite/0.  # TypeParam = ..."
  if(NOT line MATCHES "^([^ ]+)\\.( .*)?$")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "/[0-9]+$" "" plain "${suite}")
  string(REGEX REPLACE "^.*/" "" plain "${plain}")
  set(labels unlabelled)
  if(DEFINED "_hog_suite_${plain}")
    set(labels "${_hog_suite_${plain}}")
    list(REMOVE_DUPLICATES labels)
  endif()
  if(NOT suite MATCHES "/" OR NOT suite MATCHES "${long}")
    _hog_add("${suite}" "${suite}.*")
  endif()
endforeach()
file(WRITE "${OUT}" "${text}")
