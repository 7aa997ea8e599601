# What a Linux desktop needs to find Hueloom: its menu entry, its metadata for
# software centres, its icon in the hicolor theme, and the manual pages.
install(FILES ${PROJECT_SOURCE_DIR}/res/linux/${HUELOOM_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metadata's addresses are the build settings, escaped for XML.
foreach(setting HOME_PAGE_URL SCREENSHOTS_URL AUTHOR_NAME)
  string(REPLACE "&" "&amp;" escaped "${HUELOOM_${setting}}")
  string(REPLACE "<" "&lt;" escaped "${escaped}")
  string(REPLACE ">" "&gt;" escaped "${escaped}")
  set(HUELOOM_${setting}_XML "${escaped}")
endforeach()
set(metainfo ${CMAKE_BINARY_DIR}/linux/${HUELOOM_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/res/linux/${HUELOOM_APP_ID}.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/hueloom.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${HUELOOM_APP_ID}.svg)
foreach(size IN LISTS HUELOOM_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/hueloom_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${HUELOOM_APP_ID}.png)
endforeach()
# Manual pages go in compressed, as Debian's man finds and lintian expects them.
find_program(HUELOOM_GZIP gzip REQUIRED)
set(manual_pages)
foreach(page hueloom hueloom-html)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${HUELOOM_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/man/${page}.1 > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page}.1
    VERBATIM)
  list(APPEND manual_pages ${compressed})
endforeach()
add_custom_target(hueloom_manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
