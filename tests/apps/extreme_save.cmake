# A save holding numbers no play reaches (a hand-edited or broken file) starts the level all
# the same: each is brought into range with one warning line, and the run neither hangs (the
# level-ups of experience that never runs out) nor overflows (under the sanitizers too).
set(dir ${WORK_DIR}/extreme_save)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/extreme.json [=[{
  "nextScene": 3, "levelStarted": true, "tutorialGameShown": true, "tutorialRerollShown": true,
  "tutorialTapToAimShown": true, "tutorialUltimateShown": true,
  "exp": 3e38, "expLevel": 1e9, "exp_air": 3e38, "expNewCardCount": 2147483647,
  "level": 2147483647, "tryCount": 2147483647, "rerollNum": 2147483647,
  "createdNewItemsCount": -2147483648, "nextWeaponProgress": 2147483647,
  "resources_rock": 2147483647, "coins": 2147483647, "gems": 2147483647, "redGems": -5,
  "characterHP": 3e38, "bossHP": -1,
  "planksHP": [3e38, -3e38], "levelItemsHP": [1e30],
  "gridDatas": [{"itemID": "glock", "adress_x": -2147483648, "adress_y": 2147483647, "level": 2147483647},
                {"itemID": "glock", "adress_x": 2, "adress_y": 1, "level": 0}],
  "gridCellsDatas": [{"adress_x": 2147483647, "adress_y": -2147483648, "isBlocked": false}],
  "levelStatsData": {"damage": 3e38, "glockClipCount": 2147483647, "clipTime": -3e38}
}]=])
set(save ${dir}/pl_data_DataManagement.PDM.gd)
execute_process(COMMAND ${EXE} save encode ${dir}/extreme.json ${save} RESULT_VARIABLE code
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "save encode: exit ${code}\n${err}")
endif()
execute_process(COMMAND ${EXE} --headless --frames 240 --data-dir ${dir} --report ${dir}/r.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
string(REGEX MATCHALL "The save holds [^\n]*" warnings "${out}${err}")
list(LENGTH warnings n)
if(NOT code EQUAL 0 OR NOT n EQUAL 1)
  message(FATAL_ERROR "exit ${code}, ${n} warning lines about the save (one expected)\n${out}${err}")
endif()
file(READ ${dir}/r.json report)
string(JSON scene GET "${report}" scene)
if(NOT scene EQUAL 3)
  message(FATAL_ERROR "the run is in scene ${scene}, not the level")
endif()
# What was in range stays: the pistol in its cell is still in the saved backpack.
execute_process(COMMAND ${EXE} save dump --record ${save} OUTPUT_VARIABLE out)
string(JSON grid GET "${out}" gridDatas)
string(JSON items LENGTH "${grid}")
string(JSON level GET "${out}" level)
if(NOT items EQUAL 1 OR NOT level EQUAL 9999)
  message(FATAL_ERROR "the saved record after the run: level ${level}, ${items} grid items\n${out}")
endif()
