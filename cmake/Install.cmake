# Installing: `cmake --install BUILD --prefix DIR` lays out a tree that runs from wherever it is
# moved, in Debian's layout for games: the program in games/, everything it reads in
# share/games/anchorfall (the program looks for ../share/games/anchorfall beside itself), and
# the desktop's files (entry, icons, metainfo, manual page) where a desktop looks for them.
include(GNUInstallDirs)
set(AF_INSTALL_BINDIR games CACHE STRING "Folder of the installed program, under the prefix")
set(AF_DATA_DIR share/games/anchorfall)

# A build tree's programs find the source tree's assets under the same relative name.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/games)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/${AF_DATA_DIR} SYMBOLIC)

install(TARGETS anchorfall RUNTIME DESTINATION ${AF_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${AF_DATA_DIR})

set(dist ${CMAKE_SOURCE_DIR}/dist)
install(FILES ${dist}/anchorfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The software centre's page: the screenshots (taken by the game, scripts/art/screenshots.sh)
# are published at the homepage, a build setting, and shipped beside the assets too.
set(AF_HOMEPAGE "https://anchorfall.example.org" CACHE STRING "The game's web site")
configure_file(${dist}/anchorfall.metainfo.xml.in ${CMAKE_BINARY_DIR}/anchorfall.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/anchorfall.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME org.example.anchorfall.metainfo.xml)
install(DIRECTORY ${dist}/screenshots DESTINATION ${AF_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/ui/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME anchorfall.svg)

# The icon's bitmaps and the compressed manual page are made at build time.
find_program(AF_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(AF_GZIP gzip REQUIRED)
set(icon_outputs)
foreach(size 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/anchorfall.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${AF_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
            ${CMAKE_SOURCE_DIR}/assets/art/ui/app_icon.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/ui/app_icon.svg VERBATIM)
  list(APPEND icon_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# af_gzip(IN OUT): OUT is IN compressed as Debian wants it (best, no name or time inside).
function(af_gzip in out)
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND sh -c "${AF_GZIP} -9n -c '${in}' > '${out}'"
    DEPENDS ${in} VERBATIM)
endfunction()
set(man ${CMAKE_BINARY_DIR}/man/anchorfall.6.gz)
af_gzip(${dist}/anchorfall.6 ${man})
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
af_gzip(${dist}/changelog ${changelog})
add_custom_target(af_install_files ALL DEPENDS ${icon_outputs} ${man} ${changelog})
install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Debian wants the licence as the package's copyright file and a compressed changelog.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack -G DEB` in a build folder (scripts/package.sh does it): anchorfall_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME anchorfall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "anchorfall developers <dev@anchorfall.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "action game: shoot your way down a shaft of rock")
set(CPACK_PACKAGE_DESCRIPTION
  "A character hangs on a chain below an anchor that descends a shaft of\ndestructible rock and shoots the rock away, after packing a backpack grid\nwith weapons and upgrades that merge into stronger ones. Made for a\nportrait window; played with the mouse or a touch screen.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
