# SPDX-License-Identifier: GPL-3.0-or-later
# Instrumented builds, each in a build folder of its own:
#   VEXLORN_SANITIZE   every target with AddressSanitizer (LeakSanitizer included) and
#                      UndefinedBehaviorSanitizer; the first report ends the program.
#   VEXLORN_BUILD_FUZZ the same instrumentation plus libFuzzer's coverage (clang only), and the
#                      fuzz targets in fuzz/.
# Included before the first target, so that the state library is instrumented as well.
option(VEXLORN_SANITIZE "Build everything with AddressSanitizer, LeakSanitizer and UBSan" OFF)
option(VEXLORN_BUILD_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(VEXLORN_SANITIZE OR VEXLORN_BUILD_FUZZ)
    # gcc leaves float-cast-overflow out of "undefined"; the roundings to stored widths need it.
    set(vexlorn_sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${vexlorn_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(${vexlorn_sanitizers} -fno-sanitize-recover=all)
endif()

if(VEXLORN_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with CMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
