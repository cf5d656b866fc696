# The list editor beside the drill: its menu entry, its icon and its
# AppStream metadata, under an application id of its own (the program and its
# manual pages are installed with the others). Included from
# packaging/CMakeLists.txt.
set(PLURINOMS_EDITOR_ID org.plurinoms.Plurinoms.Listes)

# The entry names the installed program, from the prefix it is installed into.
install(CODE "
    set(PLURINOMS_BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/${PLURINOMS_EDITOR_ID}.desktop.in\"
                   \"${CMAKE_CURRENT_BINARY_DIR}/${PLURINOMS_EDITOR_ID}.desktop\" @ONLY)
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PLURINOMS_EDITOR_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PLURINOMS_EDITOR_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(PLURINOMS_EDITOR_ICON_DIR ${PROJECT_SOURCE_DIR}/src/editor/icons)
install(FILES ${PLURINOMS_EDITOR_ICON_DIR}/plurinoms-listes.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PLURINOMS_EDITOR_ID}.svg)
foreach(size IN LISTS PLURINOMS_ICON_SIZES)
    install(FILES ${PLURINOMS_EDITOR_ICON_DIR}/plurinoms-listes-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${PLURINOMS_EDITOR_ID}.png)
endforeach()
