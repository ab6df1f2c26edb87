# The library, its headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/KivTavimo)
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS KivTavimo EXPORT KivTavimo)
if(WIN32)
  install(FILES ${PROJECT_BINARY_DIR}/KivTavimo.def TYPE LIB)
endif()
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT KivTavimo NAMESPACE KivTavimo:: FILE KivTavimoConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(KivTavimoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KivTavimoConfigVersion.cmake DESTINATION ${package_dir})

# Paths are relative to the file itself, so that an installed tree can be moved.
file(RELATIVE_PATH pkgconfig_to_include
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/kivtavimo.pc.in kivtavimo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kivtavimo.pc DESTINATION ${pkgconfig_dir})
