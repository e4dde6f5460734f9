# Runs the headless driver on a data folder and checks what it printed or wrote.
#   cmake -DDRIVER=... -DDATA=... -DWORK=... -DMODE=trace|shot|close|empty|refusals -P headless_run.cmake
# trace:    --frames 200 --trace prints the opening (scene 2) at frame 0 and exits 0.
# shot:     --shot writes an 800x600 PNG of the presented frame.
# close:    the close command is ignored in the opening; after the title comes (frame 4023) it asks
#           the quit question: No plays on, Yes quits, which the driver reports, naming the shot
#           the run never reached.
# empty:    an empty data folder is refused with the game's own text, and left empty.
# refusals: an events folder, a shot past the last frame and a bad activate value are refused.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_driver)
  execute_process(COMMAND "${DRIVER}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_status want)
  if(NOT status EQUAL want)
    message(FATAL_ERROR "the driver exited with ${status}, not ${want}:\n${out}\n${err}")
  endif()
endfunction()

if(MODE STREQUAL "trace")
  run_driver(--data "${DATA}" --frames 200 --trace)
  expect_status(0)
  if(NOT out MATCHES "^frame 0 scene 2 state 1 sub 0\n")
    message(FATAL_ERROR "the trace does not start in the opening:\n${out}")
  endif()
elseif(MODE STREQUAL "shot")
  run_driver(--data "${DATA}" --frames 3 --shot "2:${WORK}/shot.png")
  expect_status(0)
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
elseif(MODE STREQUAL "close")
  file(WRITE "${WORK}/events.txt"
       "100 close\n"
       "4030 close\n4030 answer no\n"
       "4060 close\n4060 answer yes\n")
  run_driver(--data "${DATA}" --frames 4100 --trace --events "${WORK}/events.txt"
             --shot "4050:${WORK}/title.png" --shot "4080:${WORK}/late.png")
  expect_status(1)
  # The opening ran to its end whatever the close at frame 100 did; the title then stayed until
  # the Yes.
  if(NOT out STREQUAL "frame 0 scene 2 state 1 sub 0\nframe 4023 scene 3 state 0 sub 2\n")
    message(FATAL_ERROR "unexpected trace:\n${out}")
  endif()
  if(NOT EXISTS "${WORK}/title.png")
    message(FATAL_ERROR "the No did not keep the game running: no shot of frame 4050\n${err}")
  endif()
  if(NOT err MATCHES "(^|\n)quit at frame 4060\n")
    message(FATAL_ERROR "no quit line for the Yes at frame 4060:\n${err}")
  endif()
  if(NOT err MATCHES "--shot 4080:[^\n]*late.png" OR EXISTS "${WORK}/late.png")
    message(FATAL_ERROR "the shot the run never reached is not named:\n${err}")
  endif()
elseif(MODE STREQUAL "empty")
  file(MAKE_DIRECTORY "${WORK}/empty")
  run_driver(--data "${WORK}/empty" --frames 10)
  expect_status(1)
  if(NOT err STREQUAL "「rhgs1」が見つかりません、覇道連環Ⅳはデータのあるフォルダで起動して下さい\n")
    message(FATAL_ERROR "not the missing-data text:\n${err}")
  endif()
  file(GLOB left "${WORK}/empty/*")
  if(left)
    message(FATAL_ERROR "the empty folder was written: ${left}")
  endif()
elseif(MODE STREQUAL "refusals")
  file(MAKE_DIRECTORY "${WORK}/events.d")
  file(WRITE "${WORK}/events.txt" "0 activate 1\n5 activate 2\n")
  # Each: the arguments, then what the message must name.
  set(cases
      "--events|${WORK}/events.d|events.d"
      "--frames|60|--shot|60:${WORK}/a.png|--shot 60:a.png"
      "--events|${WORK}/events.txt|events.txt:2:")
  foreach(c IN LISTS cases)
    string(REPLACE "|" ";" args "${c}")
    list(POP_BACK args named)
    run_driver(--data "${DATA}" ${args})
    expect_status(2)
    string(FIND "${err}" "${named}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the refusal of ${args} does not name ${named}:\n${err}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "MODE must be trace, shot, close, empty or refusals")
endif()
file(REMOVE_RECURSE "${WORK}")
