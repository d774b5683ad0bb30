# The developer key gives a level-up; a scripted tap takes the first card of its offer; the
# report's progression section tells both.
set(report ${WORK_DIR}/level_up_card_report.json)
file(REMOVE ${report})
execute_process(COMMAND ${EXE} --headless --frames 300 --input ${INPUT} --report ${report}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit ${code}: ${out}${err}")
endif()
file(READ ${report} json)
string(JSON levelUps GET "${json}" progression levelUps)
string(JSON offered LENGTH "${json}" progression cardsOffered)
string(JSON taken LENGTH "${json}" progression cardsTaken)
string(JSON pending GET "${json}" progression pendingCards)
string(JSON open GET "${json}" progression cardMenuOpen)
if(NOT levelUps EQUAL 1 OR NOT offered EQUAL 3 OR NOT taken EQUAL 1 OR NOT pending EQUAL 0
   OR open)
  message(FATAL_ERROR "expected one level-up, three cards offered and one taken, the menu "
                      "closed; got ${levelUps}, ${offered}, ${taken}, ${pending} pending, open ${open}")
endif()
string(JSON first GET "${json}" progression cardsOffered 0)
string(JSON chosen GET "${json}" progression cardsTaken 0)
if(NOT first STREQUAL chosen)
  message(FATAL_ERROR "the tap on the left card took ${chosen}, the left card was ${first}")
endif()
