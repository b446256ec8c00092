# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening that Debian gives its packages, on every target of an ELF build: bounds-checked string and
# memory calls where the compiler knows the sizes, canaries on stacks with arrays, a position-independent
# program, and relocations resolved at start-up and then made read-only.
# Left out of the instrumented builds (their own run-time checks cover the same ground), of Windows builds
# and of the web page (WebAssembly is no ELF, and its memory has no such protections to ask for).
include(CheckPIESupported)

option(VEXLORN_HARDENING "Build with the usual Linux hardening flags" ON)

if(VEXLORN_HARDENING AND NOT WIN32 AND NOT EMSCRIPTEN AND NOT VEXLORN_SANITIZE AND NOT VEXLORN_BUILD_FUZZ
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    check_pie_supported(LANGUAGES CXX)
    # glibc checks the calls only when optimising, and warns when asked to without optimisation.
    add_compile_options(-fstack-protector-strong
                        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
