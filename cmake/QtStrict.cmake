# Every Qt target of ours links Qt through hueloom_qt, so that each conversion
# between bytes and Qt strings is written out (our bytes are UTF-8; Qt's
# implicit ones would guess), a connect never narrows an argument silently,
# and nothing Qt deprecated by the version we build on is still called.
# Qt 6.4 names the deprecation cut QT_DISABLE_DEPRECATED_BEFORE; later versions
# still honour it. Its value removes everything deprecated up to and in 6.4.
add_library(hueloom_qt INTERFACE)
target_link_libraries(hueloom_qt INTERFACE Qt6::Widgets)
target_compile_definitions(hueloom_qt INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_DISABLE_DEPRECATED_BEFORE=0x060400
)
