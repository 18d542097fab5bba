# Installation into the standard places of a desktop system, and the Debian
# package made from the same rules by CPack.

include(GNUInstallDirs)

# The application's id names its desktop entry, icon and AppStream data.
set(TROMEL_APP_ID org.example.tromel)
target_compile_definitions(tromel PRIVATE TROMEL_APP_ID="${TROMEL_APP_ID}")
set(TROMEL_MAINTAINER "tromel developers <tromel@example.org>" CACHE STRING "Maintainer of the Debian package")

install(TARGETS tromel RUNTIME DESTINATION ${TROMEL_PROGRAM_DIR})
# The link windows' module, in a folder of the program's own, where the
# program looks for it from its own folder.
if(TROMEL_LINK_MODULE)
  install(TARGETS tromel_link_module LIBRARY DESTINATION ${TROMEL_LINK_MODULE_DIR})
endif()

if(UNIX AND NOT APPLE)
  set(packaging ${PROJECT_SOURCE_DIR}/packaging)
  install(FILES ${packaging}/${TROMEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # Saved games: their MIME type, which the desktop entry opens.
  install(FILES ${packaging}/${TROMEL_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  configure_file(${packaging}/${TROMEL_APP_ID}.metainfo.xml.in ${TROMEL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${TROMEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${packaging}/icons/tromel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TROMEL_APP_ID}.png)
  endforeach()
  install(FILES ${packaging}/icons/tromel.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TROMEL_APP_ID}.svg)

  # The manual page and the changelog compressed as Debian wants them: at the
  # most, and without the name and time that would make each build differ.
  set(compressed ${PROJECT_BINARY_DIR}/compressed)
  add_custom_command(OUTPUT ${compressed}/tromel.6.gz ${compressed}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/tromel.6 ${packaging}/changelog ${compressed}
    COMMAND gzip -9nf ${compressed}/tromel.6 ${compressed}/changelog
    DEPENDS ${packaging}/tromel.6 ${packaging}/changelog
    COMMENT "Compressing the manual page and the changelog")
  add_custom_target(compressed_docs ALL DEPENDS ${compressed}/tromel.6.gz ${compressed}/changelog.gz)
  install(FILES ${compressed}/tromel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${packaging}/copyright ${compressed}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tromel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dots and boxes for two, in Russian or English")
set(CPACK_PACKAGE_DESCRIPTION "Two sides take turns drawing the edges of a board of 11 by 12 boxes; whoever\n\
draws the fourth side of a box claims it and moves again.")
set(CPACK_PACKAGE_CONTACT "${TROMEL_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Qt's X11 and offscreen platform plugins come with libqt6gui6, which the
# library scan finds, as it finds the libraries of the link windows' module
# (Qt Network and Serial Port, libsodium); the Arial-wide fonts
# are wanted but not needed to start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")  # Qt's buttons and dialogs in the game's language
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
