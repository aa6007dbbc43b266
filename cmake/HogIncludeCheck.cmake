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
