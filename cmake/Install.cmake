# cmake --install: the program, its man page, and under share/kirvo the help file (which the
# program finds there when the working directory has none) and the demo model.
install(TARGETS kirvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/kirvo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/demo/kirvo.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/kirvo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kirvo/demo)
