# The Debian package: after the build, `cpack --config build/CPackConfig.cmake -G DEB` (or
# `cpack -G DEB` in the build folder) makes build/reversi_VERSION-1_ARCH.deb from the install
# rules, with the files under /usr, stripped, and the run-time dependencies that dpkg-shlibdeps
# finds for the binaries beside those that no binary links to.
set(CPACK_PACKAGE_NAME reversi)
set(CPACK_PACKAGE_VENDOR "The reversi developers")
set(CPACK_PACKAGE_CONTACT "The reversi developers <reversi@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/reversi/reversi")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reversi against the computer, or computer against computer over TCP")
# The package's long description, in lines of Debian's width.
set(CPACK_PACKAGE_DESCRIPTION "A Reversi board of 4 to 20 cells a side in one window. Play either colour
against the computer, which searches a set depth, thinks for a set time per
move or plays the endgame perfectly, or let two copies of the program play
each other over the network, also without a window. The window speaks
Traditional Chinese, English, Japanese, Simplified Chinese or Korean.
.
The package also holds reversi-cli, which analyses and solves positions on the
command line and plays as an NBoard engine.")
set(CPACK_GENERATOR DEB)
# In the build folder, wherever cpack is run from; `cpack -B` still chooses another.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked: Qt's platform plugins (the window's xcb and wayland, the
# headless mode's offscreen), the SVG plug-in that draws the window's icon, the font the window's
# Traditional Chinese texts are drawn with, and a font for the characters of the Japanese, Korean
# and Simplified Chinese texts that the desktop's interface font lacks (AR PL UMing has no hangul):
# WenQuanYi Micro Hei holds kana, hangul and Chinese characters in a 1.6 MB package, as Noto Sans
# CJK does in a far larger one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-arphic-uming, fonts-wqy-microhei | fonts-noto-cjk")
# Qt's own dialogs and buttons in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# Debian keeps a package's licence as /usr/share/doc/PACKAGE/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

include(CPack)
