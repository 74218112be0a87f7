# Where `cmake --install` puts the program and its desktop files, and the
# Debian package CPack builds from the same tree (`cpack -G DEB`).
include(GNUInstallDirs)

install(TARGETS quillmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quillmark-editor RUNTIME DESTINATION ${QM_EDITOR_INSTALL_DIR})
# The editor finds the live preview beside itself.
if(TARGET quillmark-preview)
  install(TARGETS quillmark-preview RUNTIME DESTINATION ${QM_EDITOR_INSTALL_DIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/data/quillmark.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/quillmark.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/quillmark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/quillmark-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME quillmark.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/quillmark.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The help pages are compiled into the program: nothing to install for them.

set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR "Quillmark")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop editor for writing web pages as HTML source text")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quillmark is an editor for people who write their web pages by hand: HTML in "
       "several document windows, markup from menus, a tabbed toolbar and builder dialogs, "
       "coloured tags, a tag checker, a stripper to plain text, find and replace across "
       "files, and preview in the user's own browsers.")
set(CPACK_PACKAGE_CONTACT "Quillmark developers <developers@quillmark.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries come from the binary itself (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillmark.invalid/")
set(CPACK_GENERATOR DEB)
include(CPack)
