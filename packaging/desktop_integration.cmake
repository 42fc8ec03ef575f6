# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the program a desktop application on Linux: its desktop entry (so
# that it shows up in the menu under Education / Science), its icon in the
# hicolor theme at 16, 32, 48, 64 and 128 pixels plus the scalable drawing,
# its AppStream metadata (so that software centres list it) and its manual
# page. The entry, the icon and the metadata are named by the program's id,
# ZUMBELAT_APP_ID.

# ---- the desktop entry and the icon ----------------------------------------
configure_file(zumbelat.desktop.in ${ZUMBELAT_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZUMBELAT_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT ${ZUMBELAT_PACKAGE_COMPONENT})

cmake_path(SET zumbelat_icon_dir NORMALIZE "${PROJECT_SOURCE_DIR}/assets/icons")
foreach(size IN ITEMS 16 32 48 64 128)
    install(FILES "${zumbelat_icon_dir}/hicolor/${size}x${size}/apps/zumbelat.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ZUMBELAT_APP_ID}.png
        COMPONENT ${ZUMBELAT_PACKAGE_COMPONENT})
endforeach()
install(FILES "${zumbelat_icon_dir}/zumbelat.svg"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${ZUMBELAT_APP_ID}.svg
    COMPONENT ${ZUMBELAT_PACKAGE_COMPONENT})

# ---- the AppStream metadata ------------------------------------------------
# Where the project publishes its pages, and the screenshots the metadata
# shows from there: the ones in assets/screenshots (scripts/screenshot.sh).
set(ZUMBELAT_HOMEPAGE "https://zumbelat.github.io/zumbelat/")

# Sets <name>_width and <name>_height from the header of a PNG file.
function(zumbelat_png_size name file)
    file(READ "${file}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${name}_width ${width} PARENT_SCOPE)
    set(${name}_height ${height} PARENT_SCOPE)
endfunction()
zumbelat_png_size(drop_page "${PROJECT_SOURCE_DIR}/assets/screenshots/drop-page.png")
zumbelat_png_size(throw_page "${PROJECT_SOURCE_DIR}/assets/screenshots/throw-page.png")

set(ZUMBELAT_RELEASES "")
foreach(version date IN ZIP_LISTS ZUMBELAT_RELEASE_VERSIONS ZUMBELAT_RELEASE_DATES)
    string(APPEND ZUMBELAT_RELEASES "    <release version=\"${version}\" date=\"${date}\"/>\n")
endforeach()

configure_file(zumbelat.metainfo.xml.in ${ZUMBELAT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZUMBELAT_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT ${ZUMBELAT_PACKAGE_COMPONENT})

# ---- the manual page -------------------------------------------------------
# Written in POD and turned into roff by pod2man (from perl), dated by the
# newest release so that every build of it is the same; installed gzipped.
find_program(POD2MAN pod2man REQUIRED)
find_program(GZIP gzip REQUIRED)
list(GET ZUMBELAT_RELEASE_DATES 0 zumbelat_release_date)
set(zumbelat_man_page ${CMAKE_CURRENT_BINARY_DIR}/zumbelat.1)
add_custom_command(
    OUTPUT ${zumbelat_man_page}.gz
    # PERL_UNICODE=A: the Ukrainian page header arrives as UTF-8 arguments.
    COMMAND ${CMAKE_COMMAND} -E env PERL_UNICODE=A
            ${POD2MAN} --utf8 --section=1 --name=ZUMBELAT "--center=Навчальні програми"
            "--release=zumbelat ${PROJECT_VERSION}" --date=${zumbelat_release_date}
            ${CMAKE_CURRENT_SOURCE_DIR}/zumbelat.1.pod ${zumbelat_man_page}
    COMMAND ${GZIP} -9nkf ${zumbelat_man_page}
    DEPENDS zumbelat.1.pod
    COMMENT "Writing the manual page zumbelat.1"
    VERBATIM)
add_custom_target(zumbelat_man_page ALL DEPENDS ${zumbelat_man_page}.gz)
install(FILES ${zumbelat_man_page}.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT ${ZUMBELAT_PACKAGE_COMPONENT})
