# add_show_program(NAME ENTRY HEADER SOURCES...)
#   Builds library NAME_lib from SOURCES, the executable NAME from NAME/main.cpp,
#   and registers ENTRY (a `void(pc::Machine&)` declared in HEADER) in the
#   launcher's table of programs. Programs register in the order they are added.
function(add_show_program name entry header)
  add_library(${name}_lib STATIC ${ARGN})
  target_link_libraries(${name}_lib PUBLIC kit platform)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib platform_host)
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_NAMES ${name})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_ENTRIES ${entry})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_HEADERS ${header})
  set_property(GLOBAL APPEND PROPERTY SHOW_PROGRAM_LIBS ${name}_lib)
endfunction()
