# SPDX-License-Identifier: GPL-3.0-or-later
# Gives a Windows executable the program's version record as a version resource.
function(vexlorn_version_resource target)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/app/vexlorn.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
endfunction()
