# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: its documentation files and its control fields.

# ---- usr/share/doc/zumbelat ------------------------------------------------
# The machine-readable copyright file, and the changelog gzipped as a native
# package's changelog.gz (gzip -n: no name or time stamp inside, so every
# build of it is the same).
find_program(GZIP gzip REQUIRED)
set(zumbelat_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zumbelat)
set(zumbelat_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${zumbelat_changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBELAT_CHANGELOG} ${CMAKE_CURRENT_BINARY_DIR}/changelog
    COMMAND ${GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/changelog
    DEPENDS ${ZUMBELAT_CHANGELOG}
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(zumbelat_changelog ALL DEPENDS ${zumbelat_changelog_gz})
install(FILES copyright ${zumbelat_changelog_gz}
    DESTINATION ${zumbelat_doc_dir}
    COMPONENT ${ZUMBELAT_PACKAGE_COMPONENT})

# ---- usr/share/lintian/overrides --------------------------------------------
# What lintian mistakes for an embedded library (the file says why).
install(FILES lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME zumbelat
    COMPONENT ${ZUMBELAT_PACKAGE_COMPONENT})

# ---- the control fields ----------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Рух тіл під дією сили тяжіння / bodies moving under gravity")
# The summary above is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Навчальна програма з фізики для школи. Два досліди: вантаж, скинутий з
літака, падає по параболі; тіло, кинуте під кутом до горизонту, летить
по кривій, яку програма малює для обраного кута.
.
A teaching program for school physics. Two experiments: a load dropped
from an aircraft falls along a parabola; a body thrown at an angle to the
horizon flies along a curve that the program draws for the chosen angle.
The program speaks Ukrainian.")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build is packed for the processor it was built for, by Debian's
# name for it (aarch64-linux-gnu: arm64), not for this machine's.
if(CMAKE_CROSSCOMPILING)
    find_program(DPKG_ARCHITECTURE dpkg-architecture REQUIRED)
    execute_process(
        COMMAND ${DPKG_ARCHITECTURE} --target-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_TARGET_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The run-time dependencies come from the binary itself: dpkg-shlibdeps (from
# dpkg-dev) reads the libraries it links to and names the packages that ship
# them, with their minimal versions: libqt6widgets6, libqt6gui6, libqt6core6,
# libjpeg62-turbo, libstdc++6, libgcc-s1, libc6.
#
# Qt also loads a platform plugin at start-up, which no linker sees. On Debian
# 12 the plugins the program needs are in packages that it depends on already:
# libqt6gui6 ships the xcb (X11) and offscreen platform plugins together with
# libQt6XcbQpa and the image format plugins, and pulls in the xcb libraries
# itself. qt6-qpa-plugins holds only the VNC platform and a touch-input plugin,
# which the program does not use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linker sees either: the window's text is set in DejaVu Sans
# semi-condensed, whose faces come in fonts-dejavu-extra, and its status bar in
# the regular DejaVu Sans of fonts-dejavu-core. Named here, they are merged
# with what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
