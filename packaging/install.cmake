# What `cmake --install` puts under the prefix, and the Debian package made from it
# (`cpack -G DEB`, see scripts/package.sh):
#   bin/game
#   share/wavebound-mage/   the data root: the game's content, nothing else
#   share/applications/, share/metainfo/, share/icons/hicolor/   the desktop's view of it
#   share/doc/wavebound-mage/   the licences

set(GAME_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/${GAME_PACKAGE_NAME})
set(GAME_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/${GAME_PACKAGE_NAME})

install(TARGETS game RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The files the game reads below `folder`, kept at the same place under the data root:
# content records, wave plans and spell icons in src/; pictures, font atlases,
# translations, sounds and music in assets/. Sources and the tools' inputs (the text
# grids beside the pictures) stay behind.
function(install_game_data folder)
  file(GLOB_RECURSE files RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${folder}/*.json ${PROJECT_SOURCE_DIR}/${folder}/*.png ${PROJECT_SOURCE_DIR}/${folder}/*.csv
    ${PROJECT_SOURCE_DIR}/${folder}/*.wav ${PROJECT_SOURCE_DIR}/${folder}/*.ogg)
  foreach(file IN LISTS files)
    get_filename_component(dir ${file} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/${file} DESTINATION ${GAME_DATA_INSTALL_DIR}/${dir})
  endforeach()
endfunction()
install_game_data(src)
install_game_data(assets)

install(FILES ${PROJECT_SOURCE_DIR}/assets/LICENSES.md ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE.spleen.txt
  ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE.unifont.txt ${CMAKE_CURRENT_LIST_DIR}/copyright
  DESTINATION ${GAME_DOC_INSTALL_DIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${GAME_PACKAGE_NAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${GAME_PACKAGE_NAME}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${GAME_PACKAGE_NAME}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${GAME_PACKAGE_NAME}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${GAME_PACKAGE_NAME}.png)
endforeach()

# The Debian package. dpkg-shlibdeps (dpkg-dev) reads the binary's libraries for the
# Depends line: libsdl2-2.0-0, libsodium23, libjemalloc2, libstb0 and the C and C++
# runtimes. The fonts are baked into the data, so no font package is needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${GAME_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down action game: a mage against endless waves")
set(CPACK_PACKAGE_DESCRIPTION "You steer a mage over a tile map while its spells cast themselves at the
nearest enemies. Enemies come in endless numbered waves; kills give experience,
coins, chests and consumables; levels give upgrade points; coins buy items.
Keyboard and mouse, joypad or touch.")
set(CPACK_PACKAGE_CONTACT "Wavebound Mage developers <wavebound-mage@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
