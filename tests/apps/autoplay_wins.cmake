# A new player's game, played by the scripted player alone, wins its first level: attempt
# after attempt the backpack grows until a battle reaches the boss and beats it. The report
# shows the victory, and the level after it being played.
file(REMOVE_RECURSE ${WORK_DIR}/autoplay_wins)
execute_process(COMMAND ${EXE} --headless --autoplay --levels 20 --seed 5
                        --data-dir ${WORK_DIR}/autoplay_wins
                        --report ${WORK_DIR}/autoplay_wins.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit ${code}:\n${out}${err}")
endif()
file(READ ${WORK_DIR}/autoplay_wins.json json)
string(JSON count LENGTH "${json}" autoplay)
math(EXPR last "${count} - 1")
set(won -1)
foreach(i RANGE ${last})
  string(JSON outcome GET "${json}" autoplay ${i} outcome)
  string(JSON level GET "${json}" autoplay ${i} level)
  if(outcome STREQUAL "victory" AND won EQUAL -1)
    set(won ${i})
    if(NOT level EQUAL 0)
      message(FATAL_ERROR "the first victory is in level ${level}")
    endif()
  elseif(won GREATER -1 AND NOT level EQUAL 1)
    message(FATAL_ERROR "after the victory, entry ${i} is in level ${level}, not the next one")
  endif()
endforeach()
if(won EQUAL -1)
  message(FATAL_ERROR "no victory in ${count} finished levels")
endif()
string(JSON attempts GET "${json}" autoplay ${won} attempts)
if(NOT attempts GREATER 0)
  message(FATAL_ERROR "the victory counts no attempt")
endif()
