# The headless driver over the demo data folder: 60 frames with a shot of frame 59.
#   cmake -DDRIVER=... -DDATA=... -DWORK=... -P demo_shot.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${DRIVER}" --data "${DATA}" --frames 60 --shot "59:${WORK}/f.png"
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the driver exited with ${status}: ${err}")
endif()
file(READ "${WORK}/f.png" head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000032000000258")
  message(FATAL_ERROR "not an 800x600 PNG: ${head}")
endif()
file(REMOVE_RECURSE "${WORK}")
