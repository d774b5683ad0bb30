# Build time. Most of a translation unit's compile time is the standard library, glm and fmt
# (and GoogleTest in the tests), parsed again for every file: they are precompiled once and
# shared by every target. Only system headers go in, so a file that forgets one of our own
# includes still fails to build. AF_PCH=OFF builds without them.
option(AF_PCH "Precompile the common system headers" ON)

# Executables are not position independent: a sanitizer build carries hundreds of megabytes of
# check data full of pointers, which a position-independent program relocates at every start
# (most of the start-up of a test process, and there is one process per test).
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

# lld links the big test programs in seconds where ld.bfd takes half a minute.
find_program(AF_LLD ld.lld)
if(AF_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Debug information compressed: a debug tree takes 1.5 GB instead of 2.4 GB and builds no
# slower (less to write and link). gdb and the sanitizers' symbolizer read it as it is.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gz AF_HAVE_GZ)
if(AF_HAVE_GZ)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
  add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:LINKER:--compress-debug-sections=zlib>)
endif()

# Thin archives: a library names its objects instead of holding a second copy of them (half a
# gigabyte per build tree with debug information).
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

set(AF_PCH_HEADERS
  <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio> <cstring> <deque>
  <functional> <limits> <map> <memory> <optional> <set> <span> <stdexcept> <string>
  <string_view> <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
  <fmt/core.h>)

# af_precompile_headers(): after every target exists, gives each C++ library and program the
# precompiled headers of one of the hosts below, which compile an empty file with the same
# flags as the targets that reuse them: the tests' (with GoogleTest) for targets under tests/,
# the common one for the rest, and one with -pthread for targets that link a pkg-config library
# (SDL defines _REENTRANT, librsvg asks for -pthread): GCC refuses headers precompiled under other
# macros and clang under another -pthread, so those targets all take -pthread, which defines
# _REENTRANT under both.
function(af_precompile_headers)
  if(NOT AF_PCH)
    return()
  endif()
  find_package(glm CONFIG REQUIRED)
  find_package(fmt CONFIG REQUIRED)
  set(stub ${CMAKE_BINARY_DIR}/af_pch_stub.cpp)
  file(WRITE ${stub} "// The precompiled headers' host.\n")
  af_pch_host(af_pch)
  af_pch_host(af_pch_mt)
  target_compile_options(af_pch_mt PRIVATE -pthread)
  if(TARGET af_test_support)
    find_package(GTest REQUIRED)
    af_pch_host(af_pch_test <gtest/gtest.h>)
    target_link_libraries(af_pch_test PRIVATE GTest::gtest)
  endif()

  af_targets_under(${AF_ROOT} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(libs ${t} LINK_LIBRARIES)
    # Modules that use the standard library alone (no fmt) are a few small files: left as they are.
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR t MATCHES "^af_pch" OR NOT libs)
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    set(mt OFF)
    if(libs MATCHES "(^|;)PkgConfig::")
      set(mt ON)
    endif()
    if(dir MATCHES "^${AF_ROOT}/tests(/|$)")
      # The one window test is the only test with _REENTRANT: not worth a host of its own.
      if(TARGET af_pch_test AND NOT mt)
        target_precompile_headers(${t} REUSE_FROM af_pch_test)
      endif()
    elseif(mt)
      target_compile_options(${t} PRIVATE -pthread)
      target_precompile_headers(${t} REUSE_FROM af_pch_mt)
    else()
      target_precompile_headers(${t} REUSE_FROM af_pch)
    endif()
  endforeach()
endfunction()

function(af_pch_host name)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/af_pch_stub.cpp)
  target_link_libraries(${name} PRIVATE glm::glm fmt::fmt)
  target_include_directories(${name} PRIVATE ${AF_ROOT})
  target_precompile_headers(${name} PRIVATE ${AF_PCH_HEADERS} ${ARGN})
endfunction()

# af_targets_under(DIR OUT): the targets defined in DIR and every folder added below it.
function(af_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subs})
    af_targets_under(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
