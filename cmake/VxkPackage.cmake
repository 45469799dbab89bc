# The toolkit as an installable package: one library, vxk, made of the
# toolkit's layers (the emulated PC, the terminal backend, the screen,
# windows, tools, mouse and the start-up routines; nothing of the demo),
# its public headers, vxk-demo with its man page, a CMake package
# (find_package(vxk) -> vxk::vxk), a pkg-config file and a Debian package.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(vxk_layers vxk_platform vxk_headless vxk_terminal vxk_screen vxk_window vxk_mouse vxk_tools
               vxk_run)
if(WIN32)
  list(APPEND vxk_layers vxk_windows_console)
endif()
if(EMSCRIPTEN)
  list(APPEND vxk_layers vxk_vga vxk_web vxk_web_page)
endif()

# In the build, vxk::vxk is the toolkit as its users see it: the layers
# linked, only include/ visible (LINK_ONLY keeps their internal headers out),
# so the demonstration and the examples compile against the public toolkit.
add_library(vxk_toolkit INTERFACE)
add_library(vxk::vxk ALIAS vxk_toolkit)
foreach(layer IN LISTS vxk_layers)
  target_link_libraries(vxk_toolkit INTERFACE $<LINK_ONLY:${layer}>)
endforeach()
target_include_directories(vxk_toolkit INTERFACE ${PROJECT_SOURCE_DIR}/include)
target_compile_features(vxk_toolkit INTERFACE cxx_std_20)

# Installed, it is one archive, libvxk.a, of the layers' objects.
set(vxk_objects)
foreach(layer IN LISTS vxk_layers)
  list(APPEND vxk_objects $<TARGET_OBJECTS:${layer}>)
endforeach()
add_library(vxk STATIC ${vxk_objects})
set_target_properties(vxk PROPERTIES LINKER_LANGUAGE CXX EXPORT_NAME vxk)
target_include_directories(vxk INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(vxk INTERFACE cxx_std_20)

install(TARGETS vxk EXPORT vxkTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vxk DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS vxk-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/man/vxk-demo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(vxk_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vxk)
install(EXPORT vxkTargets NAMESPACE vxk:: DESTINATION ${vxk_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/vxkConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/vxkConfig.cmake
                              INSTALL_DESTINATION ${vxk_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vxkConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vxkConfig.cmake ${PROJECT_BINARY_DIR}/vxkConfigVersion.cmake
        DESTINATION ${vxk_cmake_dir})

# The prefix is found from where vxk.pc lies, so a copy installed with
# `cmake --install --prefix` elsewhere, or unpacked from the .deb, is right.
file(RELATIVE_PATH vxk_pc_to_prefix /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
configure_file(${PROJECT_SOURCE_DIR}/cmake/vxk.pc.in ${PROJECT_BINARY_DIR}/vxk.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vxk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# cpack -G DEB (cpack -G ZIP on Windows)
set(CPACK_PACKAGE_NAME vexkit)
set(CPACK_PACKAGE_VENDOR "Vexkit")
set(CPACK_PACKAGE_CONTACT "Vexkit developers <vexkit@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "DOS-era text-mode UI toolkit for today's terminals, and its demonstration")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
