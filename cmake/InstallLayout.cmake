# Where an install puts the game (GNU layout), and what the program is told about it: the assets
# relative to its own folder first, so that an installed tree can be moved, then the prefix's.
include(GNUInstallDirs)

math(EXPR TAVIK_BUNDLE_VERSION
     "${PROJECT_VERSION_MAJOR} * 100000 + ${PROJECT_VERSION_MINOR} * 1000 + ${PROJECT_VERSION_PATCH}")
# The day the version above was released (the desktop metainfo lists it).
set(TAVIK_RELEASE_DATE "2026-12-25")

set(TAVIK_APP_ID "fr.tavik.Tavik" CACHE STRING "Reverse-DNS id of the desktop entry, icon and metainfo")
set(TAVIK_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/tavik)
set(TAVIK_INSTALLED_ASSETS_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tavik)
file(RELATIVE_PATH TAVIK_ASSETS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${TAVIK_INSTALLED_ASSETS_DIR})
