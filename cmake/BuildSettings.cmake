# Addresses and names that the About box, the AppStream metadata and the
# Debian package all show; set them once here, e.g. -DHUELOOM_HOME_PAGE_URL=...
set(HUELOOM_APP_ID org.example.Hueloom)
# The sizes of the program's icon as PNG, beside its scalable SVG.
set(HUELOOM_ICON_SIZES 32 48 256)
set(HUELOOM_HOME_PAGE_TEXT "www.example.org/hueloom" CACHE STRING "Home-page link text of the About box")
set(HUELOOM_HOME_PAGE_URL "https://www.example.org/hueloom" CACHE STRING "Web address the home-page link opens")
set(HUELOOM_SCREENSHOTS_URL "${HUELOOM_HOME_PAGE_URL}/screenshots" CACHE STRING
    "Web folder that holds main-window.png and view.png for software centres")
set(HUELOOM_AUTHOR_NAME "The Hueloom authors" CACHE STRING "Author link text of the About box")
set(HUELOOM_AUTHOR_MAIL "mailto:hueloom@example.org" CACHE STRING "mailto: address the author link opens")
set(HUELOOM_COPYRIGHT "© 2000 Hueloom authors" CACHE STRING "Copyright line of the About box")

# A link opens only a web page or a new mail, whatever the settings say; an
# address has no blanks or line breaks, which would also split the package's
# control fields.
foreach(address HUELOOM_HOME_PAGE_URL HUELOOM_SCREENSHOTS_URL)
  if(NOT ${address} MATCHES "^https?://[^ \t\r\n]+$")
    message(FATAL_ERROR "${address} must start with https:// or http:// and hold no blanks")
  endif()
endforeach()
if(NOT HUELOOM_AUTHOR_MAIL MATCHES "^mailto:[^ \t\r\n]+$")
  message(FATAL_ERROR "HUELOOM_AUTHOR_MAIL must start with mailto: and hold no blanks")
endif()
string(REGEX REPLACE "^mailto:" "" HUELOOM_AUTHOR_ADDRESS "${HUELOOM_AUTHOR_MAIL}")

# The About box's texts and link targets, the same in every language; each
# goes in as the inside of a C++ string literal, beside the version.
foreach(setting HOME_PAGE_TEXT HOME_PAGE_URL AUTHOR_NAME AUTHOR_MAIL COPYRIGHT)
  string(REPLACE "\\" "\\\\" escaped "${HUELOOM_${setting}}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  string(REPLACE "\n" "\\n" escaped "${escaped}")
  set(HUELOOM_${setting}_C "${escaped}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/about_settings.h.in
  ${PROJECT_BINARY_DIR}/generated/hueloom_about_settings.h @ONLY)
