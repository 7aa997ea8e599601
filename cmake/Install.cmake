# What a Linux desktop needs to find Hueloom: its menu entry, its metadata for
# software centres, its icon in the hicolor theme, and the manual pages.
set(HUELOOM_APP_ID org.example.Hueloom)

install(FILES ${PROJECT_SOURCE_DIR}/res/linux/${HUELOOM_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/res/linux/${HUELOOM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/hueloom.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${HUELOOM_APP_ID}.svg)
foreach(size 32 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/hueloom_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${HUELOOM_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/hueloom.1 ${PROJECT_SOURCE_DIR}/docs/man/hueloom-html.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
