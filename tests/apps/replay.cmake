# A recorded run plays back to the same run: the scripted player's game, and a scripted-input
# run, each recorded and then replayed without its input source, end in the same report apart
# from the wall-clock timings (and the scripted player's own notes). A recording that was
# edited, cut short or made by another game version is refused with exit code 2.
function(run_game name)
  execute_process(COMMAND ${EXE} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name} exited with ${code}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(report_without_timings file var)
  file(READ ${file} json)
  foreach(field wallSeconds msPerFrame timings autoplay)
    string(JSON json ERROR_VARIABLE missing REMOVE "${json}" ${field})
  endforeach()
  set(${var} "${json}" PARENT_SCOPE)
endfunction()

function(expect_refused file text)
  execute_process(COMMAND ${EXE} --headless --replay ${file}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "replaying ${file}: exit code ${code}, expected 2\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "replaying ${file}: the message does not say '${text}':\n${out}${err}")
  endif()
endfunction()

set(dir ${WORK_DIR}/replay)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

# The scripted player from a fresh start, through its first attempt and well into the next
# battle (a couple of thousand frames), then the same run from the recording alone.
run_game("the recorded run" --headless --autoplay --frames 2100 --seed 5 --data-dir ${dir}/rec_data
         --record-input ${dir}/autoplay.jsonl --report ${dir}/recorded.json)
run_game("the replay" --headless --replay ${dir}/autoplay.jsonl --report ${dir}/replayed.json)
if(NOT out MATCHES "the replay ended as the recorded run did")
  message(FATAL_ERROR "the replay did not check its end against the recording:\n${out}")
endif()
report_without_timings(${dir}/recorded.json recorded)
report_without_timings(${dir}/replayed.json replayed)
string(JSON frames GET "${replayed}" frames)
string(JSON rocks GET "${recorded}" battle rocksBroken)
if(NOT frames EQUAL 2100 OR NOT rocks GREATER 0)
  message(FATAL_ERROR "the replay ran ${frames} frames; the recorded run broke ${rocks} rocks")
endif()
if(NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the replay differs from the recorded run:\n${recorded}\n---\n${replayed}")
endif()

# A run that goes on from a saved game (here the level left in progress above) takes that
# save into its recording: the replay resumes the same level, not a new player's.
run_game("the resumed run" --headless --autoplay --frames 600 --seed 5 --data-dir ${dir}/rec_data
         --record-input ${dir}/resumed.jsonl --report ${dir}/resumed_recorded.json)
file(STRINGS ${dir}/resumed.jsonl header LIMIT_COUNT 1)
if(NOT header MATCHES "\"start\":{\"pl_data_[^\"]+\\.gd\":\"[A-Za-z0-9+/]")
  message(FATAL_ERROR "the resumed run's recording holds no save:\n${header}")
endif()
run_game("its replay" --headless --replay ${dir}/resumed.jsonl --report ${dir}/resumed_replayed.json)
report_without_timings(${dir}/resumed_recorded.json recorded)
report_without_timings(${dir}/resumed_replayed.json replayed)
if(NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the resumed run's replay differs:\n${recorded}\n---\n${replayed}")
endif()

# A scripted-input run records the same way; a replay in a data folder of its own.
run_game("the scripted run" --headless --frames 400 --seed 3 --input ${INPUT}
         --record-input ${dir}/script.jsonl --report ${dir}/script_recorded.json)
run_game("its replay" --headless --replay ${dir}/script.jsonl --data-dir ${dir}/replay_data
         --report ${dir}/script_replayed.json)
report_without_timings(${dir}/script_recorded.json recorded)
report_without_timings(${dir}/script_replayed.json replayed)
if(NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the script's replay differs:\n${recorded}\n---\n${replayed}")
endif()

# Refusals: each copy differs from the good recording in one way.
file(READ ${dir}/autoplay.jsonl good)
string(REGEX MATCH "\"type\":\"move\",\"x\":[0-9]" move "${good}")
if(NOT move)
  message(FATAL_ERROR "the recording holds no pointer moves:\n${good}")
endif()
string(REGEX REPLACE "(\"type\":\"move\",\"x\":)([0-9])" "\\1\\21" edited "${good}")
file(WRITE ${dir}/edited.jsonl "${edited}")
expect_refused(${dir}/edited.jsonl "the checksum does not match")

string(REGEX REPLACE "\n[^\n]+\n$" "\n" cut "${good}")
file(WRITE ${dir}/cut.jsonl "${cut}")
expect_refused(${dir}/cut.jsonl "ends without its closing line")

string(REGEX REPLACE "\"version\":\"anchorfall [^\"]*\"" "\"version\":\"anchorfall 0.0.1, content 0\""
       other "${good}")
file(WRITE ${dir}/other.jsonl "${other}")
expect_refused(${dir}/other.jsonl "recorded by another game version (anchorfall 0.0.1, content 0)")

expect_refused(${dir}/missing.jsonl "cannot read ${dir}/missing.jsonl")

# A replay starts from the recorded saves alone: a data folder that holds others is refused.
execute_process(COMMAND ${EXE} --headless --replay ${dir}/autoplay.jsonl --data-dir ${dir}/rec_data
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "data folder .*rec_data is not empty")
  message(FATAL_ERROR "a replay into a used data folder: exit ${code}\n${err}")
endif()

execute_process(COMMAND ${EXE} --headless --replay ${dir}/autoplay.jsonl --seed 6
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "--seed 6 conflicts with the replay's seed 5")
  message(FATAL_ERROR "a conflicting seed: exit ${code}\n${err}")
endif()
