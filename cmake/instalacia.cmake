# What `cmake --install` puts where on a desktop system (program, desktop entry, icons, the transfer's MIME
# type, AppStream metainfo, manual page), and the Debian package CPack makes of it (scripts/package.sh).
include(GNUInstallDirs)
set(kalden_id sk.velmora.KaldenViewer)
set(kalden_balik ${CMAKE_SOURCE_DIR}/packaging)
set(kalden_vystup ${CMAKE_BINARY_DIR}/instalacia)
set(KALDEN_SPRAVCA "Velmora <kalden@velmora.sk>")
# The date of the version for the metainfo, the manual page and the changelog: its day at noon UTC.
execute_process(COMMAND date -u -R -d "${KALDEN_DATUM_VERZIE} 12:00:00" OUTPUT_VARIABLE KALDEN_DATUM_VERZIE_RFC
                OUTPUT_STRIP_TRAILING_WHITESPACE)

configure_file(${kalden_balik}/${kalden_id}.metainfo.xml.in ${kalden_vystup}/${kalden_id}.metainfo.xml @ONLY)
configure_file(${kalden_balik}/copyright ${kalden_vystup}/copyright @ONLY)
configure_file(${kalden_balik}/changelog.in ${kalden_vystup}/changelog @ONLY)

# Icons of the theme's sizes, rendered from the scalable one.
set(kalden_subory)
foreach(velkost 16 24 32 48 64 128 256)
  set(png ${kalden_vystup}/ikony/${velkost}x${velkost}/${kalden_id}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kalden_vystup}/ikony/${velkost}x${velkost}
    COMMAND kalden-ikony ${kalden_balik}/${kalden_id}.svg ${velkost} ${png}
    DEPENDS kalden-ikony ${kalden_balik}/${kalden_id}.svg)
  list(APPEND kalden_subory ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${velkost}x${velkost}/apps)
endforeach()

# The manual page from the program's own --help, and the changelog, compressed as Debian wants them.
add_custom_command(OUTPUT ${kalden_vystup}/kalden-viewer.1 ${kalden_vystup}/kalden-viewer.1.gz
  COMMAND python3 ${kalden_balik}/manualova_stranka.py $<TARGET_FILE:kalden-viewer> ${PROJECT_VERSION}
          ${KALDEN_DATUM_VERZIE} ${kalden_vystup}/kalden-viewer.1
  COMMAND gzip -9nkf ${kalden_vystup}/kalden-viewer.1
  DEPENDS kalden-viewer ${kalden_balik}/manualova_stranka.py)
add_custom_command(OUTPUT ${kalden_vystup}/changelog.gz
  COMMAND gzip -9nkf ${kalden_vystup}/changelog
  DEPENDS ${kalden_vystup}/changelog)
list(APPEND kalden_subory ${kalden_vystup}/kalden-viewer.1.gz ${kalden_vystup}/changelog.gz)
add_custom_target(instalacia ALL DEPENDS ${kalden_subory})

install(TARGETS kalden-viewer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${kalden_balik}/${kalden_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kalden_balik}/${kalden_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${kalden_balik}/kalden-prenos.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${kalden_vystup}/${kalden_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${kalden_vystup}/kalden-viewer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${kalden_vystup}/copyright ${kalden_vystup}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalden-viewer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT ${KALDEN_SPRAVCA})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of case-file transfers of a bailiff's office")
set(CPACK_PACKAGE_DESCRIPTION "A fast, read-only viewer for the case-file transfers a bailiff's office
exports from the Kalden system: cases, documents and attachments, address book,
code lists, cash book, post, e-mail, diary and acts. It filters, sorts, finds,
copies, exports and prints them and never changes the transfer file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KALDEN_DOMOVSKA_STRANKA})
# Libraries from the binary; what it loads at run time without linking (the window system's plugin, the
# report fonts whose metrics the reports use) cannot be found so and is named here; the Noto fonts draw
# the scripts the report fonts lack.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, fonts-noto-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
include(CPack)
