// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own account of a line edit, which the editor replaces: Qt 6.4 gives every offset an
// empty run of text attributes (QAccessibleLineEdit::attributes in src/widgets/accessible/
// simplewidgets.cpp), so a screen reader that joins the runs stops one character short. When this
// test fails, Qt reads line edits whole and the editor's own account (editor/line_edit_accessible)
// may go.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "attribute_runs.h"

using vexlorn::testing::TextFromAttributeRuns;

class ToolkitTextRunsTest : public QObject {
    Q_OBJECT

  private slots:
    void theToolkitsLineEditLosesTheLastCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one digit") << QStringLiteral("8") << QString();
        QTest::newRow("three digits") << QStringLiteral("173") << QStringLiteral("17");
        QTest::newRow("money") << QStringLiteral("9999999") << QStringLiteral("999999");
    }
    void theToolkitsLineEditLosesTheLastCharacter() {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QLineEdit edit(text);
        QAccessibleTextInterface* face = QAccessible::queryAccessibleInterface(&edit)->textInterface();
        QCOMPARE(TextFromAttributeRuns(face), spoken);
    }
};

QTEST_MAIN(ToolkitTextRunsTest)
#include "toolkit_text_runs_test.moc"
