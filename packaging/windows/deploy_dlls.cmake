# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the DLLs that the given Windows programs and plugins import, directly or through each other, from
# one folder (Qt's, which also holds the C++ runtime). What Windows itself provides (kernel32, user32, ...) is
# not in that folder and stays out. Windows matches DLL names without regard to case, and the import tables
# say "Qt6Core.dll" where the resolver asks for "qt6core.dll", so a name is matched to the folder's files here.
#   VEXLORN_PROGRAMS, VEXLORN_DLL_FOLDER, VEXLORN_OBJDUMP, VEXLORN_STRIP, VEXLORN_DESTINATION
cmake_policy(VERSION 3.25) # this script runs at install time, outside the project
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${VEXLORN_OBJDUMP}")

file(GLOB available "${VEXLORN_DLL_FOLDER}/*.dll")
set(deployed)
set(to_scan ${VEXLORN_PROGRAMS})
while(to_scan)
    file(GET_RUNTIME_DEPENDENCIES
        LIBRARIES ${to_scan}
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved)
    set(to_scan)
    foreach(name IN LISTS resolved unresolved)
        cmake_path(GET name FILENAME name)
        string(TOLOWER "${name}" wanted)
        foreach(dll IN LISTS available)
            cmake_path(GET dll FILENAME file)
            string(TOLOWER "${file}" file)
            if(file STREQUAL wanted AND NOT dll IN_LIST deployed)
                list(APPEND deployed ${dll})
                list(APPEND to_scan ${dll})
            endif()
        endforeach()
    endforeach()
endwhile()
file(INSTALL ${deployed} DESTINATION "${VEXLORN_DESTINATION}")
# Without their symbols, as the program itself is installed: the C++ runtime alone is 23 MB with them.
foreach(dll IN LISTS deployed)
    cmake_path(GET dll FILENAME name)
    execute_process(COMMAND "${VEXLORN_STRIP}" --strip-unneeded "${VEXLORN_DESTINATION}/${name}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
