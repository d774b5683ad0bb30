# A new player's game, played by the scripted player alone, wins its first level by the third
# finished attempt: the tutorial's first game runs out of ammunition, the reroll lesson grows
# the backpack, and a later battle reaches the boss and beats it. The report shows both
# lessons done, the victory, and any level after it being the next one. Whether the third
# battle is won depends on the seed's luck (sound variants draw from the game's random numbers
# too, so a popup or a click more or less changes the battles).
file(REMOVE_RECURSE ${WORK_DIR}/autoplay_wins)
execute_process(COMMAND ${EXE} --headless --autoplay --levels 3 --seed 4
                        --data-dir ${WORK_DIR}/autoplay_wins
                        --report ${WORK_DIR}/autoplay_wins.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit ${code}:\n${out}${err}")
endif()
file(READ ${WORK_DIR}/autoplay_wins.json json)
foreach(lesson tutorialGameShown tutorialRerollShown)
  string(JSON shown GET "${json}" player ${lesson})
  if(NOT shown)
    message(FATAL_ERROR "the player record has ${lesson} = ${shown}")
  endif()
endforeach()
string(JSON count LENGTH "${json}" autoplay)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected three finished levels, the report has ${count}")
endif()
# The first game is the tutorial's: a fight the pistol and saw cannot win alone.
string(JSON first GET "${json}" autoplay 0 outcome)
if(NOT first STREQUAL "no_ammo")
  message(FATAL_ERROR "the tutorial's first game ended in '${first}', not out of ammunition")
endif()
math(EXPR last "${count} - 1")
set(won -1)
set(outcomes "")
foreach(i RANGE ${last})
  string(JSON outcome GET "${json}" autoplay ${i} outcome)
  string(JSON level GET "${json}" autoplay ${i} level)
  list(APPEND outcomes "${level}:${outcome}")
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
  message(FATAL_ERROR "no victory in ${count} finished levels: ${outcomes}")
endif()
string(JSON attempts GET "${json}" autoplay ${won} attempts)
if(NOT attempts GREATER 0)
  message(FATAL_ERROR "the victory counts no attempt")
endif()
