# convert_asset(SOURCE_VAR TOOL tool INPUT file [NAME base] [DEPENDS file...]
#               [ARGS arg...])
#   Runs the converter TOOL on INPUT (a file under the source tree, e.g.
#   picshow/assets/first_picture.png) at build time, with
#   --header/--source naming NAME.h and NAME.cpp (NAME defaults to INPUT's
#   name without its extension) in the generated folder that mirrors INPUT's:
#   ${CMAKE_CURRENT_BINARY_DIR}/generated/picshow/assets. ARGS follow, the
#   program's rules. The step reruns when the tool, INPUT or a DEPENDS file
#   changes (relative paths are in the current source folder). Sets
#   SOURCE_VAR to the generated .cpp, for the program's sources; the program
#   adds ${CMAKE_CURRENT_BINARY_DIR}/generated to its include path and
#   includes the header as "picshow/assets/first_picture.h".
function(convert_asset source_var)
  cmake_parse_arguments(A "" "TOOL;INPUT;NAME" "DEPENDS;ARGS" ${ARGN})
  if(NOT A_TOOL OR NOT A_INPUT)
    message(FATAL_ERROR "convert_asset: TOOL and INPUT are needed")
  endif()
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "convert_asset: unknown arguments ${A_UNPARSED_ARGUMENTS}")
  endif()
  get_filename_component(input ${A_INPUT} ABSOLUTE)
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${input})
  get_filename_component(folder ${shown} DIRECTORY)
  if(A_NAME)
    set(name ${A_NAME})
  else()
    get_filename_component(name ${input} NAME_WE)
  endif()
  set(depends)
  foreach(file ${A_DEPENDS})
    get_filename_component(file ${file} ABSOLUTE)
    list(APPEND depends ${file})
  endforeach()
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/${folder})
  file(MAKE_DIRECTORY ${gen_dir})
  add_custom_command(
    OUTPUT ${gen_dir}/${name}.h ${gen_dir}/${name}.cpp
    COMMAND ${A_TOOL} ${input} --header ${gen_dir}/${name}.h --source ${gen_dir}/${name}.cpp
            ${A_ARGS}
    DEPENDS ${A_TOOL} ${input} ${depends}
    COMMENT "Converting ${shown}"
    VERBATIM)
  set(${source_var} ${gen_dir}/${name}.cpp PARENT_SCOPE)
endfunction()
