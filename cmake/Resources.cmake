# Data shipped with the program, placed beside the executable.
#
# The example source list is copied on every build, but only when there is
# no "sources.txt" beside the executable yet: the user's own list, edited in
# the program or by hand, is never overwritten.
add_custom_target(example_sources ALL
  COMMAND ${CMAKE_COMMAND}
          -DSOURCE=${CMAKE_SOURCE_DIR}/resources/sources.txt
          -DTARGET=$<TARGET_FILE_DIR:pelmora>/sources.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfMissing.cmake
  COMMENT "Placing the example sources.txt beside pelmora when none is there"
  VERBATIM)
add_dependencies(example_sources pelmora)
