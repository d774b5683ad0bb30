# The Debian package of this build: cpack makes it, it is unpacked into a scratch root, the
# root is moved (an installed tree runs wherever it is), and the game runs headless from there,
# finding its assets beside itself. The installed desktop entry and metainfo validate where
# their validators are installed, and the program names neither the build nor the source tree
# (but for a sanitizer build's).
# BUILD_DIR: the build folder; SOURCE_DIR: the source tree; WORK_DIR: scratch space.
set(work ${WORK_DIR}/package_test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND cpack -G DEB -B ${work}/out WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${work}/out/anchorfall_*_*.deb)
if(NOT code EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack failed (${code}):\n${out}${err}")
endif()
execute_process(COMMAND dpkg-deb -x ${debs} ${work}/root RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed: ${err}")
endif()
file(RENAME ${work}/root ${work}/moved)
set(root ${work}/moved)
foreach(f usr/games/anchorfall usr/share/games/anchorfall/content/catalog.json
          usr/share/applications/anchorfall.desktop usr/share/man/man6/anchorfall.6.gz
          usr/share/icons/hicolor/scalable/apps/anchorfall.svg
          usr/share/icons/hicolor/48x48/apps/anchorfall.png
          usr/share/icons/hicolor/512x512/apps/anchorfall.png
          usr/share/metainfo/org.example.anchorfall.metainfo.xml usr/share/doc/anchorfall/copyright)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "the package holds no ${f}")
  endif()
endforeach()

# Run from the moved tree, with nothing pointing it at the source tree's assets.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ANCHORFALL_ASSETS
                        ${root}/usr/games/anchorfall --headless --frames 60
                        --data-dir ${work}/data --report ${work}/report.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "60 frames")
  message(FATAL_ERROR "the installed game did not run (${code}):\n${out}${err}")
endif()

# A sanitizer build keeps the source files' paths for its reports; it is never shipped.
if(NOT SANITIZED)
  file(STRINGS ${root}/usr/games/anchorfall hits REGEX "${SOURCE_DIR}|${BUILD_DIR}")
  if(hits)
    message(FATAL_ERROR "the installed program names the build or source tree: ${hits}")
  endif()
endif()

find_program(desktop_validate desktop-file-validate)
if(desktop_validate)
  execute_process(COMMAND ${desktop_validate} ${root}/usr/share/applications/anchorfall.desktop
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR out OR err)
    message(FATAL_ERROR "desktop-file-validate:\n${out}${err}")
  endif()
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND ${appstreamcli} validate --no-net
                          ${root}/usr/share/metainfo/org.example.anchorfall.metainfo.xml
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${out}${err}")
  endif()
endif()
file(REMOVE_RECURSE ${work})
