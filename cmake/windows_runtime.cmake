# SPDX-License-Identifier: GPL-3.0-or-later
# Which C++ runtime a Windows program uses. A program that loads Qt uses the runtime DLLs that Qt's own DLLs
# import (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll, shipped beside them): one copy of the C++
# runtime's state and exception handling in the process. A test program that uses no Qt carries the runtime
# inside itself, so that it runs copied alone into a folder, as the run as an unprivileged user does.

# vexlorn_static_runtime(TARGET): the C and C++ runtimes linked into TARGET, on Windows.
function(vexlorn_static_runtime target)
    if(WIN32)
        target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
    endif()
endfunction()
