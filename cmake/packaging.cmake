# What `make install` puts where, and the Debian package `make deb` builds from it (CPack).
include(GNUInstallDirs)

set(ZEB_SAMPLE_DIR ${CMAKE_INSTALL_DATADIR}/zebmk/sample)

install(TARGETS zebmap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zebmk)
  install(TARGETS zebmk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES packaging/zebmk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 48 96)
    install(FILES packaging/zebmk-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zebmk.png)
  endforeach()
endif()
# The sample world: its map and chip pictures, not what running the editor on it leaves there
# (backup copies, user.html).
install(DIRECTORY mapdata/ DESTINATION ${ZEB_SAMPLE_DIR}
        FILES_MATCHING PATTERN "*.dat" PATTERN "*.gif" PATTERN "*.bmp" PATTERN "backup" EXCLUDE)

if(ZEB_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME DesktopEntryIsValid COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/zebmk.desktop)
  endif()
  # Installs into a folder of the build and checks that everything is where the menus and the
  # README expect it.
  if(TARGET zebmk)
    set(ZEB_WITH_EDITOR ON)
  else()
    set(ZEB_WITH_EDITOR OFF)
  endif()
  add_test(NAME InstallPutsEverythingInPlace
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                   -DWITH_EDITOR=${ZEB_WITH_EDITOR} -P ${CMAKE_SOURCE_DIR}/cmake/checkinstall.cmake)
endif()

set(CPACK_PACKAGE_NAME zebmk)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "zebmk developers <zebmk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "map editor for the browser role-playing game Zeb Quest")
set(CPACK_PACKAGE_DESCRIPTION
    "zebmk edits one Zeb Quest world at a time: its map of up to 1001 x 1001 cells, the catalogues of
parts placed on it, their messages and the world's settings, read and written as the map data file
the game's player reads. zebmap is a command-line tool over the same core. A sample world is in
/usr/share/zebmk/sample.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link come from dpkg-shlibdeps; what they load at run time is named here:
# the Japanese fonts the dialogs are drawn with, and Qt's own texts in Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
# The browser preview opens user.html through the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
