# af_subdirectories(DIR): adds every direct subfolder of DIR that has a CMakeLists.txt,
# in name order, so a new module is picked up without editing a shared list.
function(af_subdirectories dir)
  file(GLOB children RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# af_engine_module(NAME [DEPS ...]): a static library af_NAME from the .cpp files of the
# current folder, linked into the af_engine umbrella.
function(af_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(af_${name} STATIC ${srcs})
  target_include_directories(af_${name} PUBLIC ${AF_ROOT})
  if(ARG_DEPS)
    target_link_libraries(af_${name} PUBLIC ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY AF_ENGINE_MODULES af_${name})
endfunction()

# af_test(NAME SOURCES... [LIBS ...]): a GoogleTest executable registered with CTest.
# NO_PRETTY_VALUES: a table case is named by its label or index, not by a byte dump of its
# parameter, which would pad every line of the ctest output to hundreds of columns.
function(af_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Every test program sits in tests/ of the build, so it finds the assets as the game does, at
  # ../share/games/anchorfall.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE af_test_support ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES WORKING_DIRECTORY ${AF_ROOT}
    PROPERTIES ${ARG_PROPERTIES})
endfunction()
