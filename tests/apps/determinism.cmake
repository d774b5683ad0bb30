# Two headless runs with the same seed must end in the same state: the same report apart from
# the wall-clock timings.
foreach(run a b)
  file(REMOVE_RECURSE ${WORK_DIR}/det_${run})
  execute_process(COMMAND ${EXE} --headless --frames 240 --seed 11 --data-dir ${WORK_DIR}/det_${run}
                          --report ${WORK_DIR}/det_${run}.json
                  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${code}")
  endif()
  file(READ ${WORK_DIR}/det_${run}.json json_${run})
  string(JSON json_${run} REMOVE "${json_${run}}" wallSeconds)
  string(JSON json_${run} REMOVE "${json_${run}}" msPerFrame)
endforeach()
string(JSON rocks GET "${json_a}" level rocks)
if(rocks LESS 100)
  message(FATAL_ERROR "the level has only ${rocks} rocks")
endif()
if(NOT json_a STREQUAL json_b)
  message(FATAL_ERROR "two runs with the same seed differ:\n${json_a}\n---\n${json_b}")
endif()
