# The Debian package, made by CPack from the install rules: cpack -G DEB in the build folder
# (scripts/package does it for a release build).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pigmara)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Pigmara developers <pigmara@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour scheme editor for the text editor サクラエディタ")
set(CPACK_PACKAGE_DESCRIPTION # lines of up to 80 characters, as the control file keeps them
    "Pigmara edits the colour files (*.col) of the Japanese text editor サクラエディタ
and the colours of each file type in its settings file sakura.ini. Every colour
item is shown as it will look in the editor. The editor's files are changed
only when asked, only in the lines that hold colours, and never left
half-written. The window speaks Japanese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # pigmara_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/pigmara/pigmara")

# The libraries the program links come from dpkg-shlibdeps; what it loads or reads at run time
# is named here: a platform plugin to show the window on, Qt's own dialog texts in Japanese,
# and a font with Japanese glyphs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic | fonts-japanese-gothic")

# Installed as into /usr, stripped, with the modes Debian expects. CPack stages the install
# under DESTDIR, so the install leaves the desktop's caches to the triggers of the packages
# that own them.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/packagemodes.cmake")
set(CPACK_SOURCE_GENERATOR TGZ)
include(CPack)
