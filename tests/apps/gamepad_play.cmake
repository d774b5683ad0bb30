# A scripted game controller plays the first backpack's lesson: the cursor goes to an offer or
# an item, A holds it, the cursor carries it to the cell the lesson asks for, A lets go (the
# pistol, the saw, the saw beside the pistol), and Y presses START. The report shows the battle
# started with the pistol's slot, and the controller in the battle's aim. The run is recorded,
# and its replay, without the controller, plays the same game: what the controller did went
# into the recorded stream of touches and keys.
set(dir ${WORK_DIR}/gamepad_play)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
function(run_game name)
  execute_process(COMMAND ${EXE} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name} exited with ${code}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
run_game("the controller's run" --headless --frames 460 --data-dir ${dir}/data --input ${INPUT}
         --record-input ${dir}/recorded.jsonl --report ${dir}/played.json)
file(READ ${dir}/played.json json)
string(JSON started GET "${json}" battle started)
if(NOT started)
  message(FATAL_ERROR "the battle did not start")
endif()
string(JSON weapon GET "${json}" battle weapons 0 weapon)
if(NOT weapon STREQUAL "glock")
  message(FATAL_ERROR "expected the pistol's slot, got ${weapon}")
endif()
string(JSON controllers GET "${json}" gamepad controllers)
string(JSON mode GET "${json}" gamepad mode)
string(JSON shown GET "${json}" gamepad cursorShown)
if(NOT controllers EQUAL 1 OR NOT mode STREQUAL "aim" OR shown)
  message(FATAL_ERROR "gamepad: ${controllers} controllers, mode ${mode}, cursor shown ${shown}")
endif()

run_game("the replay" --headless --replay ${dir}/recorded.jsonl --report ${dir}/replayed.json)
if(NOT out MATCHES "the replay ended as the recorded run did")
  message(FATAL_ERROR "the replay went another way:\n${out}")
endif()
# The same report, but for the wall-clock timings and the controller's own state.
foreach(file played replayed)
  file(READ ${dir}/${file}.json text)
  foreach(field wallSeconds msPerFrame timings gamepad)
    string(JSON text REMOVE "${text}" ${field})
  endforeach()
  set(${file} "${text}")
endforeach()
if(NOT played STREQUAL replayed)
  message(FATAL_ERROR "the replay differs from the controller's run:\n${played}\n---\n${replayed}")
endif()
