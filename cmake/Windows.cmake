# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, with MinGW-w64 (cmake/mingw-w64-x86_64.cmake): the program as a
# GUI-subsystem .exe with its icon, manifest and version information; the graphical module as
# script-velkar-gui.dll beside it; the self-contained folder, its zip and the installer. Included
# by the root once the libraries are found; what needs the targets runs at the end of the root.
if(NOT WIN32)
    return()
endif()
enable_language(RC)
# The installer's test is there in every Windows build.
enable_testing()

# The module keeps its name, without the "lib" MinGW would give it.
set(CMAKE_SHARED_MODULE_PREFIX "")
# The cache's QScintilla is a static library: its users declare no DLL imports.
if(TARGET QScintilla::QScintilla)
    set_target_properties(QScintilla::QScintilla PROPERTIES INTERFACE_COMPILE_DEFINITIONS ""
                                                            INTERFACE_LINK_LIBRARIES Qt6::Widgets)
endif()

set(VELKAR_WINDOWS_BINARY_DIR ${PROJECT_BINARY_DIR}/windows)
set(VELKAR_WINDOWS_NAME script-velkar-${PROJECT_VERSION}-windows-x86_64)
set(VELKAR_WINDOWS_FOLDER ${PROJECT_BINARY_DIR}/${VELKAR_WINDOWS_NAME})
set(VELKAR_WINDOWS_ICON ${VELKAR_WINDOWS_BINARY_DIR}/script-velkar.ico)

# The icon, the manifest and the version information in the program's resources; the window
# subsystem, so that a double-click opens no console.
function(velkar_windows_resources)
    find_program(VELKAR_ICOTOOL icotool REQUIRED)
    set(icons)
    foreach(size 16 24 32 48)
        list(APPEND icons ${PROJECT_SOURCE_DIR}/desktop/icons/script-velkar-${size}.png)
    endforeach()
    # The 256-pixel one kept as PNG, as Windows stores it since Vista.
    set(large ${PROJECT_SOURCE_DIR}/desktop/icons/script-velkar-256.png)
    add_custom_command(OUTPUT ${VELKAR_WINDOWS_ICON}
        COMMAND ${VELKAR_ICOTOOL} --create --output=${VELKAR_WINDOWS_ICON} ${icons} --raw=${large}
        DEPENDS ${icons} ${large} VERBATIM)
    # A target of its own, as the programs that take it are made in another folder.
    add_custom_target(velkar_windows_icon DEPENDS ${VELKAR_WINDOWS_ICON})

    set(VELKAR_WINDOWS_MANIFEST ${VELKAR_WINDOWS_BINARY_DIR}/script-velkar.manifest)
    string(REPLACE "." ";" numbers "${PROJECT_VERSION}.0.0.0")
    list(SUBLIST numbers 0 4 numbers)
    list(JOIN numbers "," VELKAR_WINDOWS_VERSION_NUMBERS)
    list(JOIN numbers "." VELKAR_WINDOWS_VERSION_DOTS)
    configure_file(${PROJECT_SOURCE_DIR}/windows/script-velkar.manifest.in
                   ${VELKAR_WINDOWS_MANIFEST} @ONLY)
    set(rc ${VELKAR_WINDOWS_BINARY_DIR}/script-velkar.rc)
    configure_file(${PROJECT_SOURCE_DIR}/windows/script-velkar.rc.in ${rc} @ONLY)
    # The console twin, where the build makes one, shows the same icon and version.
    set(programs script-velkar)
    if(TARGET script-velkar-console)
        list(APPEND programs script-velkar-console)
    endif()
    foreach(program IN LISTS programs)
        target_sources(${program} PRIVATE ${rc})
        set_source_files_properties(${rc} TARGET_DIRECTORY ${program} PROPERTIES
            OBJECT_DEPENDS "${VELKAR_WINDOWS_ICON};${VELKAR_WINDOWS_MANIFEST}")
        add_dependencies(${program} velkar_windows_icon)
    endforeach()
    set_target_properties(script-velkar PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

# A DLL binds every symbol when it is linked, and a function's address taken in one module is
# not the same as in another without import declarations, which Qt's pointer-to-member
# connections compare: the module holds a core of its own rather than binding to the program's.
function(velkar_windows_module)
    target_link_libraries(${VELKAR_GUI_MODULE_TARGET} PRIVATE velkar_core)
endfunction()

# The folder that runs without installing (windows-folder), its zip (windows-zip) and the
# installer (windows-installer), all in the build folder.
function(velkar_windows_packages)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                    OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                    OUTPUT_VARIABLE threads OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime ${runtime} DIRECTORY)
    get_filename_component(threads ${threads} REALPATH)
    get_filename_component(threads ${threads} DIRECTORY)
    # Wine's own DLLs tell which imports Windows itself has.
    find_path(VELKAR_WINE_DLLS kernel32.dll REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
              PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows)
    # Qt's own translations, from the host's Qt of the same version, for each language the
    # program has.
    set(languages)
    foreach(ts IN LISTS VELKAR_TS_FILES)
        string(REGEX REPLACE ".*_([a-zA-Z_]+)\\.ts$" "\\1" language ${ts})
        list(APPEND languages ${language})
    endforeach()
    set(qt_translations)
    foreach(catalogue qtbase qscintilla)
        foreach(language IN LISTS languages)
            find_file(qm_file ${catalogue}_${language}.qm REQUIRED NO_DEFAULT_PATH
                      NO_CMAKE_FIND_ROOT_PATH PATHS ${QT_HOST_PATH}/share/qt6/translations)
            list(APPEND qt_translations ${qm_file})
            unset(qm_file CACHE)
        endforeach()
    endforeach()

    # The console twin of the program, for cmd.exe and PowerShell, where the build makes one.
    set(programs $<TARGET_FILE:script-velkar>)
    if(TARGET script-velkar-console)
        list(APPEND programs $<TARGET_FILE:script-velkar-console>)
    endif()
    set(config ${VELKAR_WINDOWS_BINARY_DIR}/deploy-$<CONFIG>.cmake)
    file(GENERATE OUTPUT ${config} CONTENT "\
set(FOLDER \"${VELKAR_WINDOWS_FOLDER}\")
set(PROGRAMS \"${programs}\")
set(MODULE \"$<TARGET_FILE:${VELKAR_GUI_MODULE_TARGET}>\")
set(PLATFORM_PLUGIN \"$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>\")
set(STYLE_PLUGIN \"$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>\")
set(SEARCH \"$<TARGET_FILE_DIR:Qt6::Core>;${runtime};${threads}\")
set(SYSTEM \"${VELKAR_WINE_DLLS}\")
set(OBJDUMP \"${CMAKE_OBJDUMP}\")
set(STRIP \"${CMAKE_STRIP}\")
set(TRANSLATIONS \"${qt_translations}\")
set(LICENSE \"${PROJECT_SOURCE_DIR}/LICENSE\")
set(FILES_NSH \"${VELKAR_WINDOWS_BINARY_DIR}/files.nsh\")
set(UNFILES_NSH \"${VELKAR_WINDOWS_BINARY_DIR}/unfiles.nsh\")
")
    add_custom_target(windows-folder
        COMMAND ${CMAKE_COMMAND} -D CONFIG=${config} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/DeployWindows.cmake
        COMMENT "Laying out ${VELKAR_WINDOWS_NAME}/" VERBATIM)
    add_dependencies(windows-folder script-velkar ${VELKAR_GUI_MODULE_TARGET})
    if(TARGET script-velkar-console)
        add_dependencies(windows-folder script-velkar-console)
    endif()

    find_program(VELKAR_ZIP zip REQUIRED)
    add_custom_target(windows-zip
        COMMAND ${CMAKE_COMMAND} -E rm -f ${VELKAR_WINDOWS_NAME}.zip
        COMMAND ${VELKAR_ZIP} -q -r -X ${VELKAR_WINDOWS_NAME}.zip ${VELKAR_WINDOWS_NAME}
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        COMMENT "Zipping ${VELKAR_WINDOWS_NAME}.zip" VERBATIM)
    add_dependencies(windows-zip windows-folder)

    find_program(VELKAR_MAKENSIS makensis REQUIRED)
    set(VELKAR_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/script-velkar-${PROJECT_VERSION}-setup.exe
        PARENT_SCOPE)
    add_custom_target(windows-installer
        COMMAND ${VELKAR_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
                -DFOLDER=${VELKAR_WINDOWS_FOLDER} -DFILES=${VELKAR_WINDOWS_BINARY_DIR}/files.nsh
                -DUNFILES=${VELKAR_WINDOWS_BINARY_DIR}/unfiles.nsh -DICON=${VELKAR_WINDOWS_ICON}
                -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
                -DOUTFILE=${PROJECT_BINARY_DIR}/script-velkar-${PROJECT_VERSION}-setup.exe
                ${PROJECT_SOURCE_DIR}/windows/installer.nsi
        COMMENT "Making script-velkar-${PROJECT_VERSION}-setup.exe" VERBATIM)
    add_dependencies(windows-installer windows-folder)
endfunction()

# The installer installs, the installed program answers, and the uninstaller removes it, under
# Wine in a prefix of the test's own.
function(velkar_windows_tests)
    add_test(NAME windows_installer
        COMMAND ${PROJECT_SOURCE_DIR}/windows/check-installer.sh ${PROJECT_BINARY_DIR}
                ${VELKAR_WINDOWS_INSTALLER})
    set_tests_properties(windows_installer PROPERTIES LABELS "windows;install" TIMEOUT 600)
endfunction()

function(velkar_windows_targets)
    velkar_windows_resources()
    velkar_windows_module()
    velkar_windows_packages()
    velkar_windows_tests()
endfunction()
cmake_language(DEFER CALL velkar_windows_targets)
