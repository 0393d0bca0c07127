# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, in its posix thread model (Qt's
# threads need it). The libraries come from the cache scripts/build-windows fills: the folder
# named by VELKAR_WINDOWS_DEPS (a CMake or environment variable) holding qt/, qscintilla/ and
# gtest/, by default the newest complete one in the user's cache.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELKAR_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELKAR_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELKAR_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELKAR_MINGW_TARGET}-windres)
set(CMAKE_OBJDUMP ${VELKAR_MINGW_TARGET}-objdump)

if(NOT VELKAR_WINDOWS_DEPS AND DEFINED ENV{VELKAR_WINDOWS_DEPS})
    set(VELKAR_WINDOWS_DEPS $ENV{VELKAR_WINDOWS_DEPS})
endif()
if(NOT VELKAR_WINDOWS_DEPS)
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(cache_home $ENV{XDG_CACHE_HOME})
    else()
        set(cache_home $ENV{HOME}/.cache)
    endif()
    file(GLOB stamps ${cache_home}/script-velkar/windows-x86_64/qt-*/complete)
    if(stamps)
        list(SORT stamps COMPARE NATURAL ORDER DESCENDING)
        list(GET stamps 0 stamp)
        get_filename_component(VELKAR_WINDOWS_DEPS ${stamp} DIRECTORY)
    endif()
endif()
# Kept for the test projects CMake makes while it probes the compiler.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELKAR_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${VELKAR_MINGW_TARGET})
if(VELKAR_WINDOWS_DEPS)
    foreach(part qt qscintilla gtest)
        if(IS_DIRECTORY ${VELKAR_WINDOWS_DEPS}/${part})
            list(APPEND CMAKE_FIND_ROOT_PATH ${VELKAR_WINDOWS_DEPS}/${part})
            list(APPEND CMAKE_PREFIX_PATH ${VELKAR_WINDOWS_DEPS}/${part})
        endif()
    endforeach()
endif()
# Programs are the build machine's; libraries, headers and packages the target's alone.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools (moc, rcc, uic, lrelease) are the host's own, of the same version.
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

# Tests and test discovery run the programs under Wine, with the libraries' DLLs on its path.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env VELKAR_WINDOWS_DEPS=${VELKAR_WINDOWS_DEPS}
        ${CMAKE_CURRENT_LIST_DIR}/../windows/wine-run)
endif()
