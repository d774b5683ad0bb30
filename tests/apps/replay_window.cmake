# A window run steps the same game time as headless while it is recorded or replayed: the
# scripted player recorded in a window replays headless to the same report, and that
# recording replays in a window to it again (SDL's offscreen video stands in for a display; the
# software renderer loads no GL driver, whose own allocations the leak checker would report).
set(dir ${WORK_DIR}/replay_window)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(window ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software
           SDL_AUDIODRIVER=dummy ${EXE})

function(run_game name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    if("${out}${err}" MATCHES "SDL video|no display")
      message(FATAL_ERROR "window replay skipped: no offscreen video here\n${out}${err}")
    endif()
    message(FATAL_ERROR "${name} exited with ${code}:\n${out}${err}")
  endif()
endfunction()

function(report_without_timings file var)
  file(READ ${file} json)
  # A window mixes its sound for the card, a headless replay does not.
  foreach(field wallSeconds msPerFrame timings autoplay audio)
    string(JSON json ERROR_VARIABLE missing REMOVE "${json}" ${field})
  endforeach()
  set(${var} "${json}" PARENT_SCOPE)
endfunction()

run_game("the window run" ${window} --autoplay --frames 240 --seed 4 --data-dir ${dir}/data
         --record-input ${dir}/window.jsonl --report ${dir}/window.json)
run_game("its headless replay" ${EXE} --headless --replay ${dir}/window.jsonl
         --report ${dir}/headless.json)
run_game("its window replay" ${window} --replay ${dir}/window.jsonl --report ${dir}/again.json)
report_without_timings(${dir}/window.json recorded)
report_without_timings(${dir}/headless.json headless)
report_without_timings(${dir}/again.json again)
string(JSON seconds GET "${recorded}" gameSeconds)
if(NOT seconds MATCHES "^4\\.0000")
  message(FATAL_ERROR "240 recorded window frames took ${seconds} game seconds, not 240 / 60")
endif()
if(NOT recorded STREQUAL headless)
  message(FATAL_ERROR "the headless replay differs:\n${recorded}\n---\n${headless}")
endif()
if(NOT recorded STREQUAL again)
  message(FATAL_ERROR "the window replay differs:\n${recorded}\n---\n${again}")
endif()
