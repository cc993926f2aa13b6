# cmake -DSOURCE=<file> -DTARGET=<file> -P CopyIfMissing.cmake
# Copies SOURCE to TARGET unless something already stands at TARGET.
if(NOT EXISTS "${TARGET}" AND NOT IS_SYMLINK "${TARGET}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
