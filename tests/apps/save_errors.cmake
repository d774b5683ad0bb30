# The save tools on bad input: one clear message on stderr and exit 1, never an abort.
set(dir ${WORK_DIR}/save_errors)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/folder.gd)
file(WRITE ${dir}/garbage.gd "this is not a save file at all")
file(WRITE ${dir}/one.json "{\"level\": \"seven\"}")
file(WRITE ${dir}/two.json "{\"level\": \"seven\", \"gems\": true}")
file(WRITE ${dir}/good.json "{\"level\": 2}")
# What is not a regular file could be read (or waited on) for ever; a sparse file is large
# without taking the room.
execute_process(COMMAND mkfifo ${dir}/pipe.gd)
file(TOUCH ${dir}/big.gd)
execute_process(COMMAND truncate -s 20M ${dir}/big.gd)
file(TOUCH ${dir}/record.gd)
execute_process(COMMAND truncate -s 2M ${dir}/record.gd)

# Each case: the arguments (separated by |) and a text the one line of stderr must hold.
set(cases
  "save|dump|${dir}/folder.gd=anchorfall save dump: ${dir}/folder.gd: is a folder, not a file"
  "save|dump|--graph|${dir}/folder.gd=anchorfall save dump: ${dir}/folder.gd: is a folder"
  "save|dump|--record|${dir}/folder.gd=anchorfall save dump: ${dir}/folder.gd: is a folder"
  "save|dump|${dir}/missing.gd=anchorfall save dump: ${dir}/missing.gd: no such file"
  "save|dump|--record|${dir}/missing.gd=anchorfall save dump: ${dir}/missing.gd: no such file"
  "save|dump|${dir}/garbage.gd=anchorfall save dump: ${dir}/garbage.gd: offset 0: not a serialization stream"
  "save|dump|--record|${dir}/garbage.gd=anchorfall save dump: ${dir}/garbage.gd: not a readable player record: offset 0: not a serialization stream"
  "save|encode|${dir}/good.json|${dir}/folder.gd=anchorfall save encode: cannot write ${dir}/folder.gd: "
  "save|encode|${dir}/missing.json|${dir}/out.gd=anchorfall save encode: cannot read ${dir}/missing.json"
  "save|dump|/dev/zero=anchorfall save dump: /dev/zero: is not a regular file"
  "save|dump|--record|/dev/zero=anchorfall save dump: /dev/zero: is not a regular file"
  "save|dump|${dir}/pipe.gd=anchorfall save dump: ${dir}/pipe.gd: is not a regular file"
  "save|dump|${dir}/big.gd=anchorfall save dump: ${dir}/big.gd: holds 20971520 bytes, more than the 16777216 a dump reads"
  "save|dump|--record|${dir}/record.gd=anchorfall save dump: ${dir}/record.gd: holds 2097152 bytes, more than the 1048576 a dump reads"
  "save|encode|${dir}/good.json|${dir}/pipe.gd=anchorfall save encode: cannot write ${dir}/pipe.gd: cannot replace ${dir}//pipe.gd, which is not a regular file"
)
foreach(case ${cases})
  string(FIND "${case}" "=" eq)
  string(SUBSTRING "${case}" 0 ${eq} args)
  math(EXPR after "${eq} + 1")
  string(SUBSTRING "${case}" ${after} -1 expect)
  string(REPLACE "|" ";" args "${args}")
  execute_process(COMMAND ${EXE} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  string(STRIP "${err}" err)
  string(FIND "${err}" "${expect}" at)
  string(FIND "${err}" "\n" newline)
  if(NOT code EQUAL 1 OR NOT at EQUAL 0 OR NOT newline EQUAL -1)
    message(FATAL_ERROR "${args}: exit ${code}, expected 1 and one line starting\n  ${expect}\n"
                        "stderr:\n${err}")
  endif()
endforeach()

# JSON problems are listed one a line, then counted.
foreach(case "one.json=1 problem" "two.json=2 problems")
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 json)
  list(GET case 1 count)
  execute_process(COMMAND ${EXE} save encode ${dir}/${json} ${dir}/out.gd RESULT_VARIABLE code
                  ERROR_VARIABLE err)
  string(FIND "${err}" "anchorfall save encode: ${count}; nothing written" at)
  if(NOT code EQUAL 1 OR at EQUAL -1 OR EXISTS ${dir}/out.gd)
    message(FATAL_ERROR "${json}: exit ${code}:\n${err}")
  endif()
endforeach()

# The pipe the encoder refused is still a pipe.
execute_process(COMMAND test -p ${dir}/pipe.gd RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "save encode replaced the pipe ${dir}/pipe.gd")
endif()

# A save reached through a link is written where the link points; the link stays.
file(MAKE_DIRECTORY ${dir}/elsewhere)
file(CREATE_LINK elsewhere/kept.gd ${dir}/linked.gd SYMBOLIC)
execute_process(COMMAND ${EXE} save encode ${dir}/good.json ${dir}/linked.gd RESULT_VARIABLE code
                ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT IS_SYMLINK ${dir}/linked.gd OR NOT EXISTS ${dir}/elsewhere/kept.gd)
  message(FATAL_ERROR "save encode through a link: exit ${code}\n${err}")
endif()
execute_process(COMMAND ${EXE} save dump --record ${dir}/linked.gd RESULT_VARIABLE code
                OUTPUT_VARIABLE out)
string(FIND "${out}" "\"level\": 2" at)
if(NOT code EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the save written through the link does not read back: exit ${code}")
endif()
