# Packages: `cpack --config build/CPackConfig.cmake` makes the Debian package
# of the system layout and a .tar.gz of the portable folder; a Windows build
# makes a ZIP of the portable folder and an installer (NSIS).
set(CPACK_PACKAGE_NAME veldra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Veldra contributors")
set(CPACK_PACKAGE_CONTACT "Veldra contributors <veldra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deployment zone editor for Kv3 battle files")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://veldra.example.org/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

if(VELDRA_PORTABLE)
  if(WIN32)
    set(CPACK_GENERATOR ZIP)
    find_program(VELDRA_MAKENSIS makensis)
    if(VELDRA_MAKENSIS)
      list(APPEND CPACK_GENERATOR NSIS64)
    endif()
  else()
    set(CPACK_GENERATOR TGZ)
  endif()
else()
  set(CPACK_GENERATOR DEB TGZ)
  # One component for each package: the system layout in the .deb, the
  # portable folder in the archive (see CPackPerGenerator.cmake).
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPerGenerator.cmake)
endif()

string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" platform)
set(CPACK_ARCHIVE_PORTABLE_FILE_NAME veldra-${PROJECT_VERSION}-${platform})
set(CPACK_PACKAGE_FILE_NAME veldra-${PROJECT_VERSION}-${platform})

set(CPACK_DEBIAN_SYSTEM_PACKAGE_NAME veldra)
set(CPACK_DEBIAN_SYSTEM_FILE_NAME DEB-DEFAULT)
# Not "games": the package holds no game (lintian wants one in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://veldra.example.org/")
# The libraries the programs link, found by dpkg-shlibdeps. The forms' fonts
# are embedded, so no font package is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line of the description is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Veldra edits the deployment zones of Kv3 battle files: the grid of cells
that says where the German side, the Russian side, or neither may deploy.
It finds the battle's map in the game's install (also inside a Wine
prefix), shows the map's overview picture with the grid and both sides'
markers over it, and saves the battle with only its deployment changed.
.
The package also holds kv2tga, the console converter of map overview
pictures to TGA files.")

# The Windows installer (its script is windows/NSIS.template.in): the program
# folder for everyone (Program Files\Veldra) or for the user alone (the
# user's own programs folder), a Start menu entry (the program's own icon),
# and an uninstaller listed among the installed programs. The installed
# editor does its work in %LOCALAPPDATA%\Veldra\Temp.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Veldra)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Veldra)
set(CPACK_PACKAGE_EXECUTABLES Veldra Veldra)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Veldra)
set(CPACK_NSIS_DISPLAY_NAME "Veldra ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME Veldra.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/icons/org.example.Veldra.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/icons/org.example.Veldra.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "https://veldra.example.org/")
set(CPACK_NSIS_CONTACT "veldra@example.org")
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# A 64-bit installer for a 64-bit program: it runs where the program does
# (no 32-bit Windows layer needed), and Program Files is the 64-bit one.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# zlib: a few seconds to pack where LZMA takes a minute, for a somewhat larger file.
set(CPACK_NSIS_COMPRESSOR zlib)

if(WIN32 AND VELDRA_PORTABLE)
  # Both packages copy the one folder the build staged, stripped once, in
  # place of installing (and stripping) each its own; the debugging
  # information and the SHA-256 sums go beside them.
  set(CPACK_STRIP_FILES OFF)
  set(CPACK_INSTALL_CMAKE_PROJECTS "")
  set(CPACK_INSTALL_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/CPackInstall.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/CPackPublish.cmake)
  set(CPACK_VELDRA_STAGE ${CMAKE_BINARY_DIR}/windows-stage)
  if(NOT DEFINED VELDRA_SOURCE_DATE_EPOCH)
    set(VELDRA_SOURCE_DATE_EPOCH 0)
  endif()
  set(CPACK_VELDRA_EPOCH ${VELDRA_SOURCE_DATE_EPOCH})
  # The installer's own script, NSIS.template.in: for everyone or for me only.
  set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
endif()

include(CPack)
