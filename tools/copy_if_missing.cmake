# cmake -DSRC=... -DDST=... -P copy_if_missing.cmake
if(NOT EXISTS "${DST}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
