# Fails when a source of a lower layer includes a header of a higher one.
# The layers, bottom up: core, fonts, banner, screens, program; the
# command-line face (cli) stands on fonts and banner. The screens may use the
# program's record and step types, never its routines.
#   cmake -DSOURCE_ROOT=<src folder> -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "check_layers: SOURCE_ROOT is not set")
endif()

get_filename_component(SOURCE_ROOT "${SOURCE_ROOT}" ABSOLUTE)

set(allowed_core core)
set(allowed_fonts core fonts)
set(allowed_banner core fonts banner)
set(allowed_cli core fonts banner cli)
set(allowed_screens core fonts banner screens)
set(headers_screens program/program.hpp program/program_state.hpp)

set(wrong "")
foreach(layer core fonts banner cli screens)
  file(GLOB_RECURSE sources ${SOURCE_ROOT}/${layer}/*.cpp ${SOURCE_ROOT}/${layer}/*.hpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(([^\"/]+)/[^\"]*)\".*" "\\1;\\2" parts "${line}")
      list(GET parts 0 header)
      list(GET parts 1 folder)
      if(folder IN_LIST allowed_${layer} OR header IN_LIST headers_${layer})
        continue()
      endif()
      file(RELATIVE_PATH shown ${SOURCE_ROOT} ${source})
      string(APPEND wrong "  ${shown} includes \"${header}\" (${layer} is below ${folder})\n")
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes that point up the layers:\n${wrong}")
endif()
