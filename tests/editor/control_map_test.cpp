// SPDX-License-Identifier: GPL-3.0-or-later
// A control name that the window does not have stops the program with that name, in every build.
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "editor/control_map.h"

namespace vexlorn {
namespace {

// Find does not fall back to a near match: "txtJbo" is one transposition away from the added
// "txtJob", yet it still dies.
TEST(ControlMapDeathTest, AMissingNameStopsTheProgramWithTheName) {
    EXPECT_DEATH(
        {
            ControlMap controls;
            QLineEdit box;
            box.setObjectName(QStringLiteral("txtJob"));
            controls.Add(&box);
            controls.Find(QStringLiteral("txtJbo"));
        },
        "no control named \"txtJbo\"");
}

// Get checks the control's kind as well as its name. A QLabel added under "txtJob" and asked for
// as a QLineEdit dies.
TEST(ControlMapDeathTest, AControlOfAnotherKindStopsTheProgramWithTheName) {
    EXPECT_DEATH(
        {
            ControlMap controls;
            QLabel label;
            label.setObjectName(QStringLiteral("txtJob"));
            controls.Add(&label);
            controls.Get<QLineEdit>("txtJob");
        },
        "\"txtJob\" is not a QLineEdit");
}

TEST(ControlMap, FindsEachControlByItsName) {
    ControlMap controls;
    QLineEdit job;
    job.setObjectName(QStringLiteral("txtJob"));
    QLabel caption;
    controls.Add(&job);
    // The two-argument Add keys the label by the given name, since the label itself has no
    // objectName set.
    controls.Add(QStringLiteral("Label1_0"), &caption);
    // Get returns the very pointer that was added, so the map keeps the control's address.
    EXPECT_EQ(controls.Get<QLineEdit>("txtJob"), &job);
    EXPECT_EQ(controls.Find(QStringLiteral("Label1_0")), &caption);
}

} // namespace
} // namespace vexlorn
