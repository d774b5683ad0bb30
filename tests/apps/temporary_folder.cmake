# A headless run without --data-dir keeps its saves in a temporary folder of its own and
# removes it at the end, whether the run succeeds or fails.
set(tmp ${WORK_DIR}/temporary_folder)
file(REMOVE_RECURSE ${tmp})
file(MAKE_DIRECTORY ${tmp})
# Each case: the arguments (separated by |) and the exit code.
set(cases
  "--headless|--frames|3=0"
  "--headless|--frames|3|--input|${tmp}/missing.jsonl=2"
  "--headless|--frames|3|--report|/dev/full=1"
)
foreach(case ${cases})
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 args)
  list(GET case 1 expect)
  string(REPLACE "|" ";" args "${args}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${tmp} ${EXE} ${args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(GLOB left ${tmp}/*)
  if(NOT code EQUAL expect OR left)
    message(FATAL_ERROR "${args}: exit ${code} (expected ${expect}), left behind: ${left}\n${err}")
  endif()
endforeach()
