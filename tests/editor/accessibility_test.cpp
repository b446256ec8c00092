// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the editor window: a name for every control that takes the
// keyboard, no two alike, each box named with its label's word, and the item list labelled.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QSet>

#include "editor_test_support.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

// The labels that a screen reader announces with the control.
QList<QAccessibleInterface*> LabelsOf(QWidget* widget) {
    QList<QAccessibleInterface*> labels;
    for (const auto& [other, relation] :
         QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label))
        labels << other;
    return labels;
}

// A label's word: its caption without the colon and a trailing percent sign.
QString WordOf(const QLabel* label) {
    QString word = label->text();
    word.remove(QLatin1Char(':'));
    word.remove(QStringLiteral(" %"));
    return word.trimmed();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<frmEditor> editor_;
    std::unique_ptr<QTemporaryDir> folder_;

    // The controls that Tab reaches once a file is loaded.
    QList<QWidget*> focusable() const {
        QList<QWidget*> controls;
        for (QWidget* widget : editor_->findChildren<QWidget*>()) {
            if (widget->window() == editor_.get() && widget->isVisibleTo(editor_.get()) &&
                (widget->focusPolicy() & Qt::TabFocus) != 0)
                controls << widget;
        }
        return controls;
    }

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        editor_ = ShowEditor();
        QVERIFY(LoadFixture(*editor_, folder_->filePath(QStringLiteral("party.st0")),
                            QByteArray(kHeadLength, '\1')));
    }
    void cleanup() {
        editor_.reset();
        folder_.reset();
    }

    void everyFocusableControlHasItsOwnName() {
        const QList<QWidget*> controls = focusable();
        QVERIFY2(controls.size() >= 32, qPrintable(QString::number(controls.size())));
        QHash<QString, QString> owners;
        for (QWidget* control : controls) {
            const QString name = AccessibleName(control);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + QStringLiteral(" has no name")));
            QVERIFY2(!owners.contains(name),
                     qPrintable(QStringLiteral("%1 and %2 are both read as \"%3\"")
                                    .arg(owners.value(name), control->objectName(), name)));
            owners.insert(name, control->objectName());
        }
    }

    // Each label names its box: the box's name holds the label's word, and the label is announced
    // with it. The item list is read by its entry, so its label is what says what it is for.
    void everyLabelIsTheBuddyOfItsBoxAndNamesIt() {
        int labelled = 0;
        for (QLabel* label : editor_->findChildren<QLabel*>()) {
            QWidget* box = label->buddy();
            if (box == nullptr || label->window() != editor_.get())
                continue;
            ++labelled;
            QVERIFY2(LabelsOf(box).contains(QAccessible::queryAccessibleInterface(label)),
                     qPrintable(box->objectName()));
            if (qobject_cast<QComboBox*>(box) == nullptr)
                QVERIFY2(AccessibleName(box).contains(WordOf(label)),
                         qPrintable(AccessibleName(box) + QStringLiteral(" lacks ") + WordOf(label)));
        }
        QCOMPARE(labelled, 20); // every caption but the author's line
        QVERIFY(Control<QLabel>(*editor_, "lblItem")->buddy() == Control<QComboBox>(*editor_, "cboItem"));
    }

    // The right box of a pair has no label of its own: its name says which value it holds.
    void theRightBoxOfEachPairIsNamedAfterTheLeftOnesLabel_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        for (const char* pair : {"HP", "STR", "AGI", "VIT", "INT", "SPT", "ATK", "GRD"})
            QTest::newRow(pair) << QStringLiteral("txt%1L").arg(QLatin1String(pair))
                                << QStringLiteral("txt%1R").arg(QLatin1String(pair));
    }
    void theRightBoxOfEachPairIsNamedAfterTheLeftOnesLabel() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QWidget* leftBox = Control<QLineEdit>(*editor_, qPrintable(left));
        QWidget* rightBox = Control<QLineEdit>(*editor_, qPrintable(right));
        const QList<QAccessibleInterface*> labels = LabelsOf(leftBox);
        QCOMPARE(labels.size(), 1);
        // The caption that the label shows: its accessible name is the left box's whole name.
        const QString word = WordOf(qobject_cast<QLabel*>(labels.first()->object()));
        QCOMPARE(AccessibleName(leftBox), word + QStringLiteral(", left box"));
        QCOMPARE(AccessibleName(rightBox), word + QStringLiteral(", right box"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
