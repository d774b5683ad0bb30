# A scripted game controller plays the first backpack's lesson: the cursor goes to an offer or
# an item, A holds it, the cursor carries it to the cell the lesson asks for, A lets go (the
# pistol, the saw, the saw beside the pistol), and Y presses START. The report shows the battle
# started with the pistol's slot, and the controller in the battle's aim.
set(report ${WORK_DIR}/gamepad_play_report.json)
file(REMOVE ${report})
execute_process(COMMAND ${EXE} --headless --frames 460 --input ${INPUT} --report ${report}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit ${code}: ${out}${err}")
endif()
file(READ ${report} json)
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
