# Data shipped with the program, placed beside the executable.
#
# The example source list is copied whenever the program is built, but only
# when there is no "sources.txt" beside the executable yet: the user's own
# list, edited in the program or by hand, is never overwritten.
add_custom_target(example_sources
  COMMAND ${CMAKE_COMMAND}
          -DSOURCE=${CMAKE_SOURCE_DIR}/resources/sources.txt
          -DTARGET=${CMAKE_CURRENT_BINARY_DIR}/sources.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfMissing.cmake
  COMMENT "Placing the example sources.txt beside pelmora when none is there"
  VERBATIM)
add_dependencies(pelmora example_sources)

# The About box's pictures, compiled into the program and found by number
# under ":/pictures/<number>". Their compiled form is Qt code, so it is built
# apart and only its object file goes with the program: the program's own
# code keeps seeing no Qt header.
set(_pictures AboutIcon=168 AboutMask=169 BadgeMask=170 BadgeImage=171)
set(_picture_files)
foreach(entry IN LISTS _pictures)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 number)
  set_source_files_properties(resources/pictures/${file}.png PROPERTIES QT_RESOURCE_ALIAS ${number})
  list(APPEND _picture_files resources/pictures/${file}.png)
endforeach()
add_library(pictures OBJECT)
target_link_libraries(pictures PRIVATE Qt6::Core)
set_target_properties(pictures PROPERTIES AUTOMOC OFF)
qt_add_resources(pictures "pictures" PREFIX "/pictures" BASE resources/pictures FILES ${_picture_files})
target_link_libraries(program INTERFACE $<TARGET_OBJECTS:pictures>)
add_dependencies(program pictures)
