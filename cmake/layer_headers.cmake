# SPDX-License-Identifier: GPL-3.0-or-later
# Each library shows whoever links it its own headers and no others, under the folder name that
# the include lines use ("state/load_save.h"): <build>/<folder>/include is the library's one public
# include folder, and <build>/<folder>/include/<name>/ holds one small header for each header of the
# library's source folder, which includes that header by its full path. A layer therefore sees only the
# layers it links: state/ cannot include editor/ (tests/layers proves it).
# Forwarding headers rather than copies: an edit of a header needs no new configure, and an IDE that
# follows a declaration lands in the source, not in a copy whose edits would be lost. Rather than links:
# Windows makes symbolic links only for users with extra rights.
function(vexlorn_headers target name)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/include)
    set(forwarders ${include}/${name})
    # A build folder made before held a link to the source folder here: writing through it would
    # overwrite the sources.
    if(IS_SYMLINK ${forwarders})
        file(REMOVE ${forwarders})
    endif()
    # A header added or removed configures again.
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    file(GLOB forwarded RELATIVE ${forwarders} ${forwarders}/*)
    foreach(old IN LISTS forwarded)
        if(NOT old IN_LIST headers)
            file(REMOVE ${forwarders}/${old})
        endif()
    endforeach()
    foreach(header IN LISTS headers)
        # Written only when its text changes, so that an unchanged forwarder rebuilds nothing.
        file(CONFIGURE OUTPUT ${forwarders}/${header}
             CONTENT "// Made by cmake/layer_headers.cmake.\n#pragma once\n#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${include})
    else()
        target_include_directories(${target} PUBLIC ${include})
    endif()
endfunction()
