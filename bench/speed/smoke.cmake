# Runs the benchmarks once on a tiny generated data file and checks that each
# ended well and printed every figure line (name | value unit | target | ...).
# The values are never looked at.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_checked out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} ended with ${rc}\n${stdout}\n${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

function(expect_figures output)
  foreach(name IN LISTS ARGN)
    string(REGEX REPLACE "([][()+.*^$?|\\\\])" "\\\\\\1" pattern "${name}")
    if(NOT output MATCHES "(^|\n)${pattern} *\\| *[0-9.]+ [^|]+\\|[^|\n]+\\|[^|\n]+\\|")
      message(FATAL_ERROR "no figure line \"${name}\" in:\n${output}")
    endif()
  endforeach()
endfunction()

run_checked(gen ${DATAGEN} ${WORK}/tiny --scale 0.01)

run_checked(all ${BENCH} ${WORK}/tiny --rounds 1)
set(tabs)
foreach(form_tab frmHome:1 frmWeek:2 frmAction:3 frmProject:4 frmCont:5 frmMemo:6 frmJournal:7 frmInbox:8 frmSM:9 frmReview:10)
  string(REPLACE ":" ";" pair ${form_tab})
  list(GET pair 0 form)
  list(GET pair 1 tab)
  list(APPEND tabs "tab switch to ${form} (tab ${tab}), painted")
endforeach()
set(fills)
foreach(fill "SetActionList fill (frmAction.lvList)" "SetNextAction fill (frmHome.lvNA)")
  foreach(times 1 4 10)
    list(APPEND fills "${fill} at ${times}x the rows, a row")
  endforeach()
  list(APPEND fills "${fill} growth, a row 10x / 1x")
endforeach()
expect_figures("${all}"
  "start to main window shown, in-process"
  "peak resident memory of the start, in-process"
  "after the start: longest event-loop turn until every view has had its first fill"
  "RefreshAllViews, every view loaded"
  ${tabs}
  "save a new next action (frmActionPop) until the lists show it"
  "tick a row done in the next-action view"
  "catch-up after a change: longest event-loop turn"
  "catch-up after a change: a tab clicked, painted"
  "search over the nine kinds (search window)"
  ${fills})
if(all MATCHES "NOT in the next-action list")
  message(FATAL_ERROR "a saved action did not reach the next-action list:\n${all}")
endif()

run_checked(catchup ${BENCH} ${WORK}/tiny --rounds 1 --catch-up)
expect_figures("${catchup}"
  "after the start: longest event-loop turn until every view has had its first fill"
  "catch-up after a change: longest event-loop turn"
  "catch-up after a change: a tab clicked, painted")

run_checked(quick ${BENCH} ${WORK}/tiny --rounds 1 --tenfold)
expect_figures("${quick}"
  "10x file: start to main window shown, in-process"
  "10x file: RefreshAllViews, every view loaded")

if(STARTUP)
  run_checked(start ${STARTUP} ${WORK}/tiny)
  expect_figures("${start}"
    "start to main window shown, in-process"
    "peak resident memory of the start, in-process")
endif()
