# SPDX-License-Identifier: GPL-3.0-or-later
# Windows programs under Wine, headless and quiet, in a UTF-8 locale (in which Wine names Unix files), with a
# prefix of this build's own, and without the .NET and HTML engines that a new prefix would offer to install.
# The prefix is made once, before the tests; Wine's server has ended when ctest returns, so the build folder
# can be removed at once, and nothing is left in the temporary folder.
list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 VEXLORN_WINE)
get_filename_component(wine_folder ${VEXLORN_WINE} DIRECTORY)
set(VEXLORN_WINESERVER ${wine_folder}/wineserver)
set(VEXLORN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
# Qt's DLLs and the C++ runtime that they import are found through Wine's search path (as a Windows
# folder, Z: being the root of the Unix tree); the download carries them beside the program instead.
string(REPLACE "/" "\\" wine_path "Z:${VEXLORN_WINDOWS_DLL_FOLDER}")
# Quiet, and without those engines: every Wine here runs so, the scripts that make a prefix of their own too.
set(wine_quiet WINEDEBUG=set:-all "WINEDLLOVERRIDES=set:mscoree,mshtml=")
# Wine hands no variable named QT_* to Windows programs (WINEQT_X reaches them as QT_X): what Qt must be told
# there, the test programs set for themselves.
set(wine_environment
    WINEPREFIX=set:${VEXLORN_WINE_PREFIX} ${wine_quiet}
    "WINEPATH=set:${wine_path}" LC_ALL=set:C.UTF-8 DISPLAY=unset: WAYLAND_DISPLAY=unset:
    VEXLORN_QTEST_RETRIES=set:${CMAKE_BINARY_DIR}/qtest_retries.log)

add_test(NAME windows.wine_prefix COMMAND ${CMAKE_CURRENT_LIST_DIR}/make_prefix.sh ${VEXLORN_WINE})
add_test(NAME windows.wine_stopped COMMAND ${CMAKE_CURRENT_LIST_DIR}/stop_wine.sh ${VEXLORN_WINESERVER})
set_tests_properties(windows.wine_prefix PROPERTIES FIXTURES_SETUP wine LABELS windows)
# What run_qtest.sh counts, its second start of a program, is counted afresh in each run of the tests.
add_test(NAME windows.qtest_retries_cleared COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/qtest_retries.log)
set_tests_properties(windows.qtest_retries_cleared PROPERTIES FIXTURES_SETUP wine LABELS windows)
set_tests_properties(windows.wine_stopped PROPERTIES FIXTURES_CLEANUP wine LABELS windows)
set_property(TEST windows.wine_prefix windows.wine_stopped APPEND PROPERTY ENVIRONMENT_MODIFICATION
             ${wine_environment})

# vexlorn_under_wine(TEST...): the tests run in this build's prefix, with no display, after it is made.
function(vexlorn_under_wine)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${wine_environment})
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine)
endfunction()

# vexlorn_quiet_wine(TEST...): for the tests whose scripts make a prefix of their own, Wine's other settings.
function(vexlorn_quiet_wine)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${wine_quiet})
endfunction()

# The command that runs a QtTest program under Wine on an X server of its own, its results printed (see
# run_qtest.sh).
find_program(XVFB_RUN xvfb-run REQUIRED)
set(VEXLORN_WINE_QTEST ${VEXLORN_X_SERVER} ${CMAKE_CURRENT_LIST_DIR}/run_qtest.sh ${VEXLORN_WINE})
