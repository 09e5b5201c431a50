install(TARGETS velmora velmora-server DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/velmora)
install(FILES packaging/velmora.desktop DESTINATION share/applications)
install(FILES data/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME velmora.png)
