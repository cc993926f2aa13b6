# Settings fixed when the program is built, handed to the code through one
# generated header, build_settings.h.
set(PASSWORD_SCRAMBLE_KEY "Pm7#kQ2vL9xT4wR8zN1" CACHE STRING "19-character key that scrambles the stored proxy password")
option(PREFS_FILE_AS_DOT_FILE "Name the settings file as a hidden dot file" OFF)
option(ADJUST_GUI_TEXT_FONTS "Adjust window fonts when windows open" OFF)
option(ADJUST_GUI_BUTTONS_BY_4 "Grow push buttons by 4 pixels" OFF)
option(ADJUST_GUI_BUTTONS_BY_8 "Grow push buttons by 8 pixels" OFF)
option(HELP_TEXT_GENEVA_FONT "Use the Geneva font for the help text" OFF)
option(ABOUT_TEXT_GENEVA_FONT "Use the Geneva font for the About credits" OFF)
set(STAGE_CODE 3 CACHE STRING "Release stage: 0 development, 1 alpha, 2 beta, 3 final")
set(NON_RELEASE_VERSION 0 CACHE STRING "Build number within a non-final stage")
set(BADGE_URL "https://example.org/" CACHE STRING "Web address that the About box badge opens")

string(LENGTH "${PASSWORD_SCRAMBLE_KEY}" _key_length)
if(NOT _key_length EQUAL 19)
  message(FATAL_ERROR "PASSWORD_SCRAMBLE_KEY must be 19 characters long")
endif()

foreach(flag PREFS_FILE_AS_DOT_FILE ADJUST_GUI_TEXT_FONTS ADJUST_GUI_BUTTONS_BY_4
             ADJUST_GUI_BUTTONS_BY_8 HELP_TEXT_GENEVA_FONT ABOUT_TEXT_GENEVA_FONT)
  if(${flag})
    set(${flag}_VALUE true)
  else()
    set(${flag}_VALUE false)
  endif()
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
