# cmake -DSOURCE=FILE -DDESTINATION=FILE -P CopyIfMissing.cmake: copies only when DESTINATION
# does not exist yet, so that a file the user has changed is kept.
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
