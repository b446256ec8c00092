# SPDX-License-Identifier: GPL-3.0-or-later
# Each library shows whoever links it its own headers and no others, under the folder name that
# the include lines use ("state/load_save.h"): <build>/<folder>/include/<name> is a link to the
# library's source folder, and <build>/<folder>/include is the library's one public include folder.
# A layer therefore sees only the layers it links: state/ cannot include editor/.
function(vexlorn_headers target name)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${include})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include}/${name} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${include})
    else()
        target_include_directories(${target} PUBLIC ${include})
    endif()
endfunction()
