// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest on real Qt widgets: one application for the whole run, offscreen unless told
// otherwise, so that the tests can also be listed at build time with no display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The death tests read Qt's fatal messages from standard error; on Windows, a program with no
    // console window sends them to the debugger instead.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the application has started threads
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
