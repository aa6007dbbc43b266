# Unity groups and the precompiled header let a file use what a neighbour in
# its group or the precompiled header brought in, so a missing include only
# breaks the day the group changes. The include check compiles each header
# of the layers everything builds on alone, without either: a header that
# calls the hubs includes hubs.h, one that builds a Value includes its JSON
# header, one that holds a std::vector includes <vector>. It only parses, so
# it costs a fraction of compiling each source file alone.
#
# hog_include_check(<target> ROOT <folder> FOLDERS <subfolders...> LIBRARIES <targets...>)
# checks every header below the subfolders of ROOT, named as the sources name
# them (relative to ROOT), with the include paths and defines the libraries
# give.
function(hog_include_check target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FOLDERS;LIBRARIES")
  set(sources "")
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${arg_ROOT}" "${arg_ROOT}/${folder}/*.h")
    foreach(header IN LISTS headers)
      string(REGEX REPLACE "\\.h$" ".cpp" name "${header}")
      set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}/${name}")
      # An unchanged file is left alone, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
      list(APPEND sources "${source}")
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${sources})
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  target_include_directories(${target} PRIVATE "${arg_ROOT}")
  # Parsing is the check; no code or debug info is worth producing.
  target_compile_options(${target} PRIVATE -O0 -g0)
endfunction()

# A room's rows and hooks read the room layer only: what they include
# should stay a small part of what the engine reads. The size check
# preprocesses every room's (`rm_*`) `*_rows.cpp` and `*_hooks.cpp` below FOLDER and fails
# naming any file whose text after the preprocessor is over LIMIT lines, so
# a heavy header (the JSON library, the world, the whole engine) that creeps
# back into a room's headers stops the build. OVER names files with a bound
# of their own, as pairs of file (relative to ROOT) and lines. Each file is
# checked again only when it or a header it reads changes.
#
# hog_content_size_check(<target> ROOT <folder> FOLDER <subfolder> LIMIT <lines>
#                        [DEFINES <defines...>] [OVER <file> <lines>...])
function(hog_content_size_check target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT;FOLDER;LIMIT" "DEFINES;OVER")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${arg_ROOT}"
       "${arg_ROOT}/${arg_FOLDER}/*_rows.cpp" "${arg_ROOT}/${arg_FOLDER}/*_hooks.cpp")
  # Only a room's own files: the runner's row kinds serve every room.
  list(FILTER files INCLUDE REGEX "/rm_[^/]+/[^/]+_(rows|hooks)\\.cpp$")
  set(flags ${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION} "-I${arg_ROOT}")
  foreach(define IN LISTS arg_DEFINES)
    list(APPEND flags "-D${define}")
  endforeach()
  set(script "${CMAKE_SOURCE_DIR}/cmake/HogContentSize.cmake")
  set(stamps "")
  foreach(file IN LISTS files)
    set(limit ${arg_LIMIT})
    list(FIND arg_OVER "${file}" at)
    if(at GREATER -1)
      math(EXPR at "${at} + 1")
      list(GET arg_OVER ${at} limit)
    endif()
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}/${file}.lines")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND "${CMAKE_COMMAND}" "-DCOMPILER=${CMAKE_CXX_COMPILER}" "-DFLAGS=${flags}"
              "-DSOURCE=${arg_ROOT}/${file}" "-DNAME=${file}" "-DLIMIT=${limit}"
              "-DSTAMP=${stamp}" -P "${script}"
      DEPENDS "${arg_ROOT}/${file}" "${script}"
      DEPFILE "${stamp}.d"
      COMMENT "Measuring ${file} after the preprocessor"
      VERBATIM)
    list(APPEND stamps "${stamp}")
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${stamps})
endfunction()
