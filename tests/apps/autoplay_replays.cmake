# The scripted player leaves every screen by touch, so its recorded run of eight levels
# replays to the same end; and it never stalls on the way (exit 3).
file(MAKE_DIRECTORY ${WORK_DIR})
file(REMOVE_RECURSE ${WORK_DIR}/autoplay_replay)
execute_process(COMMAND ${EXE} --headless --autoplay --levels 8 --seed ${SEED}
                        --data-dir ${WORK_DIR}/autoplay_replay
                        --report ${WORK_DIR}/autoplay_replay_played.json
                        --record-input ${WORK_DIR}/autoplay_replay.jsonl
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the autoplay run exited with ${code}:\n${out}${err}")
endif()
file(READ ${WORK_DIR}/autoplay_replay_played.json played)
string(JSON count LENGTH "${played}" autoplay)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "expected eight finished levels, the report has ${count}")
endif()
set(victories 0)
foreach(i RANGE 7)
  string(JSON outcome GET "${played}" autoplay ${i} outcome)
  if(outcome STREQUAL "victory")
    math(EXPR victories "${victories} + 1")
  endif()
endforeach()
if(victories LESS 1)
  message(FATAL_ERROR "no victory in eight levels: the run never left a victory screen")
endif()
execute_process(COMMAND ${EXE} --headless --replay ${WORK_DIR}/autoplay_replay.jsonl
                        --report ${WORK_DIR}/autoplay_replay_replayed.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "the replay ended as the recorded run did")
  message(FATAL_ERROR "the replay did not end as the autoplay run (exit ${code}):\n${out}${err}")
endif()
