# What `cmake --install` puts where (GNU layout): the game, its assets, and what the desktop needs
# to show it (menu entry, icon theme, software-centre metainfo).
set(TAVIK_HOMEPAGE_URL "https://tavik.example.org" CACHE STRING
    "The game's web page, named in the metainfo")
set(TAVIK_SCREENSHOTS_URL "${TAVIK_HOMEPAGE_URL}/screenshots" CACHE STRING
    "Where the pictures made by scripts/screenshots are published, named in the metainfo")
set(TAVIK_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS tavik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TAVIK_INSTALL_ASSETS_DIR}
        COMPONENT game)

# A program run from the build tree finds the source assets where an installed one finds its own.
get_target_property(program_dir tavik BINARY_DIR)
cmake_path(ABSOLUTE_PATH TAVIK_ASSETS_FROM_PROGRAM BASE_DIRECTORY ${program_dir} NORMALIZE
           OUTPUT_VARIABLE build_assets)
cmake_path(GET build_assets PARENT_PATH build_assets_parent)
file(MAKE_DIRECTORY ${build_assets_parent})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${build_assets} SYMBOLIC)

set(desktop_dir ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_SOURCE_DIR}/dist/tavik.desktop.in ${desktop_dir}/${TAVIK_APP_ID}.desktop
               @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/tavik.metainfo.xml.in
               ${desktop_dir}/${TAVIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_dir}/${TAVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${desktop_dir}/${TAVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

set(icon_svg ${CMAKE_SOURCE_DIR}/assets/icons/tavik.svg)
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${hicolor}/scalable/apps RENAME ${TAVIK_APP_ID}.svg
        COMPONENT game)
set(icon_pngs)
foreach(size ${TAVIK_ICON_SIZES})
    set(png ${desktop_dir}/icons/${size}x${size}/${TAVIK_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_dir}/icons/${size}x${size}
        COMMAND tavik-icon ${icon_svg} ${size} ${png}
        DEPENDS tavik-icon ${icon_svg} VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps COMPONENT game)
endforeach()
add_custom_target(tavik_desktop_icons ALL DEPENDS ${icon_pngs})
