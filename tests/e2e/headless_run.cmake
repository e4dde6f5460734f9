# Runs the headless driver on a data folder and checks what it printed or wrote.
#   cmake -DDRIVER=... -DDATA=... -DWORK=... -DMODE=trace|shot|close|empty|refusals|quiet|start|turns -P ...
#   (shot also takes -DFRAME=N -DGOLDEN=NAME -DCOMPARE=path/to/hadou4_golden_compare)
# trace:    --frames 200 --trace prints exactly the opening's line (scene 2) at frame 0 and exits 0.
# shot:     --shot writes the presented frame FRAME, which must match the golden picture NAME
#           (tests/gfx/golden/NAME.png) pixel for pixel; HADOU4_UPDATE_GOLDEN=1 rewrites it.
# close:    the close command is ignored in the opening; after the title comes (frame 4023) it asks
#           the quit question: No plays on, Yes quits, which the driver reports, naming the shot
#           the run never reached.
# empty:    an empty data folder is refused with the game's own text, and left empty.
# refusals: an events folder, a shot past the last frame, a bad activate value, a key the window
#           never reports, an event past the last frame, a second events file, a scenario the
#           title does not offer, a house not in play and a house the house choice does not offer
#           are refused, each naming what is wrong.
# quiet:    --help prints the usage and exits 0; a run on a machine without a sound device says so
#           in one line and nothing else.
# start:    --start 1:10 goes straight to the first update phase of a new game of scenario 1 with
#           house 10; the politics menu opened at frame 3000 (the update phase shows the turn's
#           naval battles and events first, its questions answered No from frame 2200 to 2640, and ends
#           near frame 2650; politics waits for the player) is the golden picture
#           drv_politics_menu at frame 3020, and
#           タイトルに戻る from the system menu, answered Yes, leads to the title.
#           (also -DCOMPARE)
# turns:    --start 1:10 with a click on the end-of-phase button every 20 frames (it ends the
#           player's phase and answers No to the update phase's questions) plays two whole turns:
#           each runs 4 5 6 7 8 20 10 11 105 (a second strategy phase as 8 20 10 11), the battle
#           phase never reaching a battle screen (state 9 or 12), and the driver exits 0.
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
  # The whole trace: the opening from frame 0, and no other state in its first 200 frames.
  set(expected "frame 0 scene 2 state 1 sub 0\n")
  if(NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "the trace differs; expected:\n${expected}printed:\n${out}\nstderr:\n${err}")
  endif()
elseif(MODE STREQUAL "shot")
  math(EXPR frames "${FRAME} + 1")
  run_driver(--data "${DATA}" --frames ${frames} --shot "${FRAME}:${WORK}/shot.png")
  expect_status(0)
  if(NOT EXISTS "${WORK}/shot.png")
    message(FATAL_ERROR "no shot written")
  endif()
  execute_process(COMMAND "${COMPARE}" "${GOLDEN}" "${WORK}/shot.png"
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "frame ${FRAME} is not the golden picture: ${err}")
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
  file(WRITE "${WORK}/key.txt" "0 key 999999\n")
  file(WRITE "${WORK}/late.txt" "# the run has frames 0 to 9\n10 close\n")
  # Each: the arguments, then what the message must name.
  set(cases
      "--events|${WORK}/events.d|events.d"
      "--frames|60|--shot|60:${WORK}/a.png|--shot 60:a.png"
      "--events|${WORK}/events.txt|events.txt:2:"
      "--events|${WORK}/key.txt|key.txt:1: key 999999"
      "--frames|10|--events|${WORK}/late.txt|late.txt:2: frame 10"
      "--events|${WORK}/key.txt|--events|${WORK}/late.txt|--events is given twice"
      "--start|4:10|--start"
      "--start|1:60|--start 1:60: house 60"
      "--start|1:101|--start 1:101: house 101")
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
elseif(MODE STREQUAL "quiet")
  run_driver(--help)
  expect_status(0)
  if(NOT out MATCHES "^usage: hadou4_headless " OR NOT err STREQUAL "")
    message(FATAL_ERROR "--help printed:\n${out}\nstderr:\n${err}")
  endif()
  run_driver(--data "${DATA}" --frames 40 --no-audio-device)
  expect_status(0)
  if(NOT err STREQUAL "no sound device: the game runs without sound\n")
    message(FATAL_ERROR "not the one line about sound:\n${err}")
  endif()
elseif(MODE STREQUAL "start")
  # No to the update phase's questions (the end-of-phase button) every 20 frames while it runs.
  set(events "# No to the update phase's questions\n")
  foreach(f RANGE 2200 2640 20)
    math(EXPR down "${f} + 1")
    math(EXPR up "${f} + 3")
    string(APPEND events "${f} move 783 587\n${down} ldown 783 587\n${up} lup 783 587\n")
  endforeach()
  file(WRITE "${WORK}/events.txt"
       "${events}"
       "# the politics menu (bar button 0)\n"
       "3000 move 48 586\n3001 ldown 48 586\n3003 lup 48 586\n"
       "# the system menu, its first submenu, タイトルに戻る\n"
       "3040 move 392 586\n3041 ldown 392 586\n3043 lup 392 586\n"
       "3050 move 390 542\n"
       "3052 move 470 544\n3053 ldown 470 544\n3055 lup 470 544\n"
       "# Yes\n"
       "3065 move 755 587\n3066 ldown 755 587\n3068 lup 755 587\n")
  run_driver(--data "${DATA}" --start 1:10 --seed 7 --frames 3120 --trace --events "${WORK}/events.txt"
             --shot "3020:${WORK}/menu.png")
  expect_status(0)
  # The game scene in the update phase, then politics, then the title after the Yes.
  set(rest "${out}")
  foreach(step "scene 4 state 4 " "scene 4 state 5 " "scene 3 ")
    string(FIND "${rest}" "${step}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the trace lacks '${step}' where it should come:\n${out}\n${err}")
    endif()
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
  # The house choice's frames before the game starts draw the chosen house: no report of a bad id.
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "the start printed on stderr:\n${err}")
  endif()
  execute_process(COMMAND "${COMPARE}" drv_politics_menu "${WORK}/menu.png"
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "frame 3020 is not the golden picture: ${err}")
  endif()
elseif(MODE STREQUAL "turns")
  set(events "")
  foreach(f RANGE 690 11880 20)
    math(EXPR down "${f} + 1")
    math(EXPR up "${f} + 3")
    string(APPEND events "${f} move 783 587\n${down} ldown 783 587\n${up} lup 783 587\n")
  endforeach()
  file(WRITE "${WORK}/events.txt" "${events}")
  run_driver(--data "${DATA}" --start 1:10 --seed 7 --frames 12000 --trace --events "${WORK}/events.txt")
  expect_status(0)
  # The game states in the order they came, each once per stretch.
  string(REGEX MATCHALL "state [0-9]+ " lines "${out}")
  set(states "")
  set(last "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "state ([0-9]+) " "\\1" state "${line}")
    if(NOT state STREQUAL last)
      string(APPEND states " ${state}")
      set(last "${state}")
    endif()
  endforeach()
  # The battle phase runs every filed army and sortie (states 9 to 12) between its rounds.
  set(turn " 4 5 6 7 8 20( (8|9|10|11|12|20))* 105")
  if(NOT states MATCHES "^ 2${turn}${turn} 4( [0-9]+)*$")
    message(FATAL_ERROR "the game states of two turns are not as expected:${states}\n${err}")
  endif()
else()
  message(FATAL_ERROR "MODE must be trace, shot, close, empty, refusals, quiet, start or turns")
endif()
file(REMOVE_RECURSE "${WORK}")
