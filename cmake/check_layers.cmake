# Fails when a source of a lower layer includes a header of a higher one.
# The layers, bottom up: core, fonts, banner, screens, program; the render
# layer (render) stands on banner, the command-line face (cli) on render, the
# font preview (preview) on cli, the real terminal (curses) on core. No
# exceptions: what the screens share with the program above them lives in
# screens/context.hpp.
#   cmake -DSOURCE_ROOT=<src folder> [-DPICTURE=ON] -P check_layers.cmake
# With PICTURE set it first prints which layer includes which, counted in
# include lines, so that a change to the layering can be seen whole.
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "check_layers: SOURCE_ROOT is not set")
endif()

get_filename_component(SOURCE_ROOT "${SOURCE_ROOT}" ABSOLUTE)

set(allowed_core core)
set(allowed_curses core curses)
set(allowed_fonts core fonts)
set(allowed_banner core fonts banner)
set(allowed_render core fonts banner render)
set(allowed_cli core fonts banner render cli)
set(allowed_preview core fonts banner render cli preview)
set(allowed_screens core fonts banner screens)
set(allowed_program core fonts banner screens program)

# Every include of a folder's header, from every folder of the source root:
# the picture shows them all, the check judges those of the checked layers.
set(wrong "")
set(picture "")
# The files at the top of the source root (main.cpp) stand above every layer.
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*)
list(SORT folders)
list(FILTER folders EXCLUDE REGEX "\\.")
list(APPEND folders "(top)")
foreach(layer ${folders})
  set(targets "")
  if(layer STREQUAL "(top)")
    file(GLOB sources ${SOURCE_ROOT}/*.cpp ${SOURCE_ROOT}/*.hpp)
  else()
    file(GLOB_RECURSE sources ${SOURCE_ROOT}/${layer}/*.cpp ${SOURCE_ROOT}/${layer}/*.hpp)
  endif()
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(([^\"/]+)/[^\"]*)\".*" "\\1;\\2" parts "${line}")
      list(GET parts 0 header)
      list(GET parts 1 folder)
      if(NOT folder STREQUAL layer)
        list(APPEND targets ${folder})
      endif()
      if(NOT DEFINED allowed_${layer} OR folder IN_LIST allowed_${layer})
        continue()
      endif()
      file(RELATIVE_PATH shown ${SOURCE_ROOT} ${source})
      string(APPEND wrong "  ${shown} includes \"${header}\" (${layer} is below ${folder})\n")
    endforeach()
  endforeach()
  set(row "")
  set(seen ${targets})
  list(REMOVE_DUPLICATES seen)
  list(SORT seen)
  foreach(folder ${seen})
    set(count 0)
    foreach(target ${targets})
      if(target STREQUAL folder)
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    string(APPEND row " ${folder} ${count}")
  endforeach()
  if(NOT row)
    set(row " (nothing)")
  endif()
  string(APPEND picture "  ${layer} ->${row}\n")
endforeach()

if(PICTURE)
  message("Includes of another folder's headers, in include lines:\n${picture}")
endif()
if(wrong)
  message(FATAL_ERROR "Includes that point up the layers:\n${wrong}")
endif()
