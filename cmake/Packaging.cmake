# The Debian package (scripts/package makes it): the game as `cmake --install` lays it out, under
# /usr, with the libraries it links found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavik)
set(CPACK_PACKAGE_VENDOR "The Tavik team")
if(TAVIK_SUPPORT_MAIL)
    set(CPACK_PACKAGE_CONTACT "The Tavik team <${TAVIK_SUPPORT_MAIL}>")
else()
    set(CPACK_PACKAGE_CONTACT "The Tavik team")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French word-quiz game with syllable rings and secret words")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavik is a French word-quiz game. The player works through a map of levels: quiz rounds\n\
where the answer is typed, helped by its syllables floating on rings, clue rounds where the\n\
rings are tapped in order, and a secret word found from the clues.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavik)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Tavik;game;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAVIK_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the game draws its texts with come from the system, not from a linked library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-open-sans, fonts-dejavu-core, fontconfig")
include(CPack)
