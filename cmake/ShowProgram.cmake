# add_show_program(NAME ENTRY HEADER [IN_SHOW] [ENDS_ON_KEY] SOURCES...)
#   Builds library NAME_lib from SOURCES, the executable NAME from NAME/main.cpp,
#   and registers ENTRY (a `void(pc::Machine&)` declared in HEADER) in the
#   launcher's table of programs, in the order the programs are added.
#   IN_SHOW: a plain `show` plays it (in that order). ENDS_ON_KEY: it runs
#   until a keystroke, so a run without a window needs --key or --max-frames.
function(add_show_program name entry header)
  cmake_parse_arguments(PARSE_ARGV 3 arg "IN_SHOW;ENDS_ON_KEY" "" "")
  add_library(${name}_lib STATIC ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name}_lib PUBLIC kit platform)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib platform_host)
  if(arg_ENDS_ON_KEY)
    # Read by runProgramMain in platform/host/host_main.h.
    target_compile_definitions(${name} PRIVATE SHOW_PROGRAM_ENDS_ON_KEY)
  endif()
  foreach(flag IN_SHOW ENDS_ON_KEY)
    if(arg_${flag})
      set(${flag} true)
    else()
      set(${flag} false)
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_NAMES ${name})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_ENTRIES ${entry})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_HEADERS ${header})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_IN_SHOW ${IN_SHOW})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_ENDS_ON_KEY ${ENDS_ON_KEY})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_LIBS ${name}_lib)
endfunction()
