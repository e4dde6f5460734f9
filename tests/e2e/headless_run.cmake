# Runs the headless driver on a tiny data folder made here and checks what it printed or wrote.
#   cmake -DDRIVER=... -DWORK=... -DMODE=trace|shot -P headless_run.cmake
# trace: --frames 200 --trace prints the opening (scene 2) at frame 0 and exits 0.
# shot:  --shot writes an 800x600 PNG of the presented frame.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data/save" "${WORK}/data/rhist")

if(MODE STREQUAL "trace")
  execute_process(COMMAND "${DRIVER}" --data "${WORK}/data" --frames 200 --trace
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the driver exited with ${status}: ${err}")
  endif()
  if(NOT out MATCHES "^frame 0 scene 2 state 1 sub 0\n")
    message(FATAL_ERROR "the trace does not start in the opening:\n${out}")
  endif()
elseif(MODE STREQUAL "shot")
  execute_process(COMMAND "${DRIVER}" --data "${WORK}/data" --frames 3 --shot "2:${WORK}/shot.png"
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the driver exited with ${status}: ${err}")
  endif()
  if(NOT EXISTS "${WORK}/shot.png")
    message(FATAL_ERROR "no shot written")
  endif()
  # The PNG signature, then the IHDR chunk: width and height as big-endian 32-bit numbers.
  file(READ "${WORK}/shot.png" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 16 size)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000032000000258")
    message(FATAL_ERROR "not an 800x600 PNG: ${head}")
  endif()
else()
  message(FATAL_ERROR "MODE must be trace or shot")
endif()
file(REMOVE_RECURSE "${WORK}")
