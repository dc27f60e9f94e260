# Fails when a file under src/ includes a folder of its own layer or of a layer above.
# Run as: cmake -DSRC_DIR=<src> -P check_layers.cmake
#
# Scripts run with the oldest policies unless told; the sideways check needs IN_LIST.
cmake_policy(SET CMP0057 NEW)

# The layers, lowest first. A folder may include its own folder and every folder of a
# lower layer; folders of one layer stay apart, but for the one pair listed below.
set(LAYER_platform 1)
set(LAYER_project 2)
set(LAYER_designer 3)
set(LAYER_properties 4)
set(LAYER_code 4)
set(LAYER_formfile 4)
set(LAYER_generator 4)
set(LAYER_menus 4)
set(LAYER_workspace 5)
set(LAYER_app 6)
# The menu editor runs the form-file writer and reader on its window.
set(SIDEWAYS_ALLOWED "menus->formfile")

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)

file(GLOB_RECURSE sources RELATIVE ${SRC_DIR} ${SRC_DIR}/*.h ${SRC_DIR}/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SRC_DIR}")
endif()
set(violations "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" from ${source})
  if(NOT DEFINED LAYER_${from})
    string(APPEND violations "\n  ${source}: folder '${from}' has no layer")
    continue()
  endif()
  file(STRINGS ${SRC_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"([^\"/]+)/[^\"]*\"" quoted "${line}")
    set(to ${CMAKE_MATCH_1})
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED LAYER_${to})
      string(APPEND violations "\n  ${source}: ${quoted} names folder '${to}', which has no layer")
    elseif(LAYER_${to} GREATER LAYER_${from})
      string(APPEND violations "\n  ${source}: ${quoted} reaches up from ${from} to ${to}")
    elseif(LAYER_${to} EQUAL LAYER_${from})
      set(pair "${from}->${to}")
      if(NOT pair IN_LIST SIDEWAYS_ALLOWED)
        string(APPEND violations "\n  ${source}: ${quoted} reaches sideways from ${from} to ${to}")
      endif()
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes against the layers:${violations}\n"
                      "A call that must go upward goes through a hook declared below.")
endif()
message(STATUS "Layers kept in ${SRC_DIR}")
