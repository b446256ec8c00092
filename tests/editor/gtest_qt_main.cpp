// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest on real Qt widgets: one application for the whole run, offscreen unless told
// otherwise, so that the tests can also be listed at build time with no display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the application has started threads
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
