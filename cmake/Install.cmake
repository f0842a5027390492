# The resources are compiled in, so the program needs only its library, which it finds relative to
# itself: the installed tree can be moved.
set(privateLibraries ${CMAKE_INSTALL_LIBDIR}/wexla-manager)
cmake_path(ABSOLUTE_PATH privateLibraries BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE fromProgram)
cmake_path(RELATIVE_PATH fromProgram BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR})
set_target_properties(QuendrelApp PROPERTIES INSTALL_RPATH "$ORIGIN/${fromProgram}")

install(TARGETS QuendrelApp Mosswick LIBRARY DESTINATION ${privateLibraries})

set(applicationID com.tarvost.wexla.manager)
install(FILES packaging/${applicationID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES Resources/brand/wexla-manager-icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${applicationID}.svg)
install(FILES Resources/ThirdPartyNotices/SessionParser
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wexla-manager RENAME ThirdPartyNotices.txt)
