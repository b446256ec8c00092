// SPDX-License-Identifier: GPL-3.0-or-later
// Random sessions through the real window from fixed seeds: loads that read or fail, edits, moves,
// another program's writes (also during a save's flush) and saves answered either way. After each
// save every byte that it wrote is the file's own or a value that the window showed, and after each
// save and load every control shows what the file holds. A fuzz target runs the same sessions from
// its input (fuzz/window_session_fuzz.cpp).
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "editor_test_support.h"
#include "random_session.h"

using namespace vexlorn;
using namespace vexlorn::testing;

class RandomSessionTest : public QObject {
    Q_OBJECT

  private slots:
    void everySaveWritesWhatTheWindowShows_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void everySaveWritesWhatTheWindowShows() {
        QFETCH(quint32, seed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        state_test::BetweenFileSteps between;
        auto editor = ShowEditor(&between);
        QRandomGenerator random(seed);
        int steps = 0;
        RandomSession session(
            *editor, between, folder.path(), [&random](unsigned count) { return random.bounded(count); },
            [&steps] { return ++steps <= 60; });
        const QString broken = session.Run();
        if (!broken.isEmpty())
            qInfo().noquote() << broken; // whole: a failure's message is cut short
        QVERIFY2(broken.isEmpty(), qPrintable(broken.section(QLatin1Char('\n'), 0, 0)));
    }
};

QTEST_MAIN(RandomSessionTest)
#include "random_session_test.moc"
