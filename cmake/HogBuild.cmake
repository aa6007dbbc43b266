# How the game's targets are compiled fast: a precompiled header of the
# library headers nearly every file reads (each is some hundred megabytes, so
# targets built with the same flags share one: the platform's SDL defines set
# it apart from the game's), unity
# groups of a few files from one folder, and shared libraries that bind
# their own calls at link time.
# A new library or program calls hog_fast_build(<target>) after its
# add_library/add_executable; a new test program also calls hog_test_labels.

# Both builds compile in unity groups, the sanitizer build too: compiling each
# file alone there cost about twice the CPU. The include check
# (HogIncludeCheck) compiles the shared headers alone instead, so a header
# that leans on one it does not name still breaks the normal build.
option(HOG_UNITY "Compile the files of each folder together in small groups" ON)
option(HOG_PCH "Precompile the library headers most files include" ON)
# A test program's start costs more than most tests (five times more under
# the sanitizers), so each suite runs in one process rather than each test.
# Every suite's tests leave nothing behind for the next; OFF gives a ctest
# test per case.
option(HOG_TEST_PER_SUITE "Run each test suite in one process" ON)
# Sources that a unity group holds at most: bigger groups leave cores idle.
set(HOG_UNITY_GROUP_SIZE 8 CACHE STRING "Most files in one unity group")

# The third-party and standard headers most files include. A target adds the
# few headers of ours that nearly all its files read (EXTRA_HEADERS); editing
# one of those rebuilds that target, as it would anyway.
set(HOG_PCH_HEADERS
  <nlohmann/json.hpp> <fmt/format.h>
  <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <vector>)

# ccache reuses compiles that read a precompiled header only when told that
# the header's macros and timestamps may be trusted.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Files of one folder (at most `depth` levels below the target's folder, so
# a folder of one-file widgets is one group) go together,
# HOG_UNITY_GROUP_SIZE at a time.
function(_hog_unity_groups target depth)
  get_target_property(sources ${target} SOURCES)
  get_target_property(base ${target} SOURCE_DIR)
  set(keys "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${base}" OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${base}" OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(REPLACE "/" ";" parts "${folder}")
    list(SUBLIST parts 0 ${depth} parts)
    string(JOIN "_" key ${parts})
    if(key STREQUAL "")
      set(key "top")
    endif()
    list(APPEND keys ${key})
    list(APPEND "_files_${key}" "${source}")
  endforeach()
  list(REMOVE_DUPLICATES keys)
  foreach(key IN LISTS keys)
    set(files ${_files_${key}})
    list(SORT files)
    list(LENGTH files count)
    math(EXPR groups "(${count} + ${HOG_UNITY_GROUP_SIZE} - 1) / ${HOG_UNITY_GROUP_SIZE}")
    set(index 0)
    foreach(file IN LISTS files)
      math(EXPR group "${index} * ${groups} / ${count}")
      set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${group}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()

# Options: EXTRA_HEADERS <headers...> adds to the precompiled header;
# PCH_FROM <target> reuses another target's header (same position-independence
# and sanitizer flags only: a header that does not fit stops the build);
# NO_PCH compiles without one;
# ALONE <sources...> compiles those files by themselves (their file-local
# names clash with a neighbour's in a group); UNITY_DEPTH <n> (3 unless
# given) is how many folder levels below the target's folder tell groups
# apart; NO_UNITY compiles every file alone.
function(hog_fast_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_UNITY;NO_PCH" "PCH_FROM;UNITY_DEPTH" "EXTRA_HEADERS;ALONE")
  if(NOT arg_UNITY_DEPTH)
    set(arg_UNITY_DEPTH 3)
  endif()
  if(NOT HOG_PCH OR arg_NO_PCH)
  elseif(arg_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_PCH_FROM})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  else()
    target_precompile_headers(${target} PRIVATE ${HOG_PCH_HEADERS} ${arg_EXTRA_HEADERS})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endif()
  if(HOG_UNITY AND NOT arg_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    _hog_unity_groups(${target} ${arg_UNITY_DEPTH})
    if(arg_ALONE)
      set_source_files_properties(${arg_ALONE} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    # Nothing reads <target>_EXPORTS, and a define of its own would keep the
    # target from sharing a precompiled header.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    # Calls inside a library go straight to their target instead of through
    # the symbol table, which start-up would otherwise resolve one by one.
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
  endif()
endfunction()

# Each test is labelled with the folders its file lies in below tests/
# (leaving out "game" and "levels"): a chapter, a module, a room, so that
# `ctest -L rm_castlekitchen` runs one room's tests alone.
function(hog_test_labels target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(base ${target} SOURCE_DIR)
  set(map "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  set(text "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${base}" OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${base}" OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(REPLACE "/" ";" parts "${folder}")
    set(labels ${parts})
    list(REMOVE_ITEM labels game levels)
    if(NOT labels)
      set(labels ${parts})
    endif()
    string(JOIN " " label_words ${labels})
    file(STRINGS "${path}" cases REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([ \t]*[A-Za-z0-9_]+[ \t]*,")
    foreach(case IN LISTS cases)
      string(REGEX MATCH "\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]*)" _ "${case}")
      string(APPEND text "list(APPEND \"_hog_suite_${CMAKE_MATCH_1}\" ${label_words})\n")
      if(CMAKE_MATCH_2)
        string(APPEND text "set(\"_hog_case_${CMAKE_MATCH_1}.${CMAKE_MATCH_2}\" ${label_words})\n")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT "${map}" @ONLY CONTENT "${text}")
  if(HOG_TEST_PER_SUITE)
    return()  # hog_suite_tests labels each suite from the map
  endif()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_set_labels.cmake")
  file(CONFIGURE OUTPUT "${script}" @ONLY CONTENT [=[
include("@map@")
foreach(test IN LISTS @target@_TESTS)
  # "Instance/Suite.Case/param" and "Suite/type.Case" name Suite.Case.
  string(REGEX REPLACE "\\..*$" "" suite "${test}")
  string(REGEX REPLACE "/[0-9]+$" "" suite "${suite}")
  string(REGEX REPLACE "^.*/" "" suite "${suite}")
  string(REGEX REPLACE "^[^.]*\\.([^/]*).*$" "\\1" name "${test}")
  set(case "${suite}.${name}")
  if(DEFINED "_hog_case_${case}")
    set(labels "${_hog_case_${case}}")
  elseif(DEFINED "_hog_suite_${suite}")
    set(labels "${_hog_suite_${suite}}")
    list(REMOVE_DUPLICATES labels)
  else()
    set(labels unlabelled)
  endif()
  set_tests_properties("${test}" PROPERTIES LABELS "${labels}")
endforeach()
]=])
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# Registers each test suite of a GoogleTest program as one ctest test, found
# by listing the program once it is linked; its labels come from
# hog_test_labels, which the target calls too.
function(hog_suite_tests target)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(map "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "EXE=$<TARGET_FILE:${target}>" -D "OUT=${out}"
            -D "LABELS=${map}" -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}"
            -P "${CMAKE_SOURCE_DIR}/cmake/HogSuiteTests.cmake"
    VERBATIM)
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include_suites.cmake")
  file(CONFIGURE OUTPUT "${include}" @ONLY CONTENT [=[
if(EXISTS "@out@")
  include("@out@")
else()
  add_test(@target@_NOT_BUILT @target@_NOT_BUILT)
endif()
]=])
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()
