// SPDX-License-Identifier: GPL-3.0-or-later
// The state file failing the editor at Save on the real window: deleted or replaced by a folder
// after the Load, its folder gone, its file system full or read-only. Each failure names the
// file and the system's reason, nothing typed is lost, and a Save once the cause is gone writes
// every edit.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTest>

#include "editor_test_support.h"
#include "private_mounts.h"
#include "state/state_image.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

constexpr int kTinyDiskKiB = 16;
constexpr int kEditedSlot = 3;

const QString kNothingWritten =
    QStringLiteral("Nothing was written. Your edits are kept: you can try Save again.");
const QString kPartlyWritten =
    QStringLiteral("The file may be partly written. Your edits are kept: you can try Save again.");

// Longer than the 512 bytes that the editor knows, every byte unlike its neighbours; what the
// editor would correct on the way in (hit points, money) is in range, and the job flags are
// neither 0xFF nor equal, so that a write of them shows.
QByteArray FaultState() {
    QByteArray bytes(kHeadLength + 88, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        PutByte(bytes, i, static_cast<int>((i * 43 + 9) & 0xFF));
    for (int n = 1; n <= kCharacterCount; ++n) {
        PutLittleEndian(bytes, CharacterByte(n, kHPL), static_cast<quint32>(300 * n), 2);
        PutLittleEndian(bytes, CharacterByte(n, kHPR), static_cast<quint32>(400 * n), 2);
    }
    PutLittleEndian(bytes, kMoney, 765432, 4);
    PutByte(bytes, kJobFlags, 0x12);
    PutByte(bytes, kJobFlags + 1, 0x34);
    return bytes;
}

// What a Save writes into a file that it has to create: the values loaded from `loaded`, in
// their regions, and zeros everywhere else, 512 bytes in all. The job flags come from the check
// box alone.
QByteArray RegionsOf(const QByteArray& loaded) {
    QByteArray bytes(kHeadLength, '\0');
    constexpr qsizetype header = 1 + 4; // C points, then money
    bytes.replace(kCPoints, header, loaded.mid(kCPoints, header).leftJustified(header, '\0'));
    const qsizetype items = kHeadLength - kItemIds; // item identifiers, amounts and the records
    bytes.replace(kItemIds, items, loaded.mid(kItemIds, items).leftJustified(items, '\0'));
    return bytes;
}

// One edit of every kind, made as a user makes it.
void MakeEdits(frmEditor& editor) {
    TypeOver(Control<QLineEdit>(editor, "txtLevel"), QStringLiteral("77"));
    ClickTab(editor, 2);
    TypeOver(Control<QLineEdit>(editor, "txtHPR"), QStringLiteral("4321"));
    ClickTab(editor, 1);
    Control<QScrollBar>(editor, "vsItem")->setValue(kEditedSlot);
    ChooseEntry(Control<QComboBox>(editor, "cboItem"), 42);
    TypeOver(Control<QLineEdit>(editor, "txtAmount"), QStringLiteral("17"));
    TypeOver(Control<QLineEdit>(editor, "txtMoney"), QStringLiteral("4242"));
    TypeOver(Control<QLineEdit>(editor, "txtCPoints"), QStringLiteral("200"));
    ClickCheckBox(Control<QCheckBox>(editor, "chkJobs"));
}

QByteArray WithEdits(QByteArray bytes) {
    PutByte(bytes, CharacterByte(1, "Level"), 77);
    PutLittleEndian(bytes, CharacterByte(2, kHPR), 4321, 2);
    PutByte(bytes, kItemIds + kEditedSlot - 1, 42);
    PutByte(bytes, kItemAmounts + kEditedSlot - 1, 17);
    PutLittleEndian(bytes, kMoney, 4242, 4);
    PutByte(bytes, kCPoints, 200);
    PutByte(bytes, kJobFlags, 0xFF);
    PutByte(bytes, kJobFlags + 1, 0xFF);
    return bytes;
}

// Every edit still in the window, ready for the next Save; the test's last Save shows in the file
// that the window kept each one.
void CheckEditsKept(const frmEditor& editor) {
    QCOMPARE(Control<QLineEdit>(editor, "txtLevel")->text(), QStringLiteral("77"));
    QCOMPARE(Control<QLineEdit>(editor, "txtMoney")->text(), QStringLiteral("4242"));
    QCOMPARE(Control<QLineEdit>(editor, "txtCPoints")->text(), QStringLiteral("200"));
    QVERIFY(Control<QCheckBox>(editor, "chkJobs")->isChecked());
    QCOMPARE(Control<QScrollBar>(editor, "vsItem")->value(), kEditedSlot);
    QCOMPARE(Control<QComboBox>(editor, "cboItem")->currentIndex(), 42);
    QCOMPARE(Control<QLineEdit>(editor, "txtAmount")->text(), QStringLiteral("17"));
}

// Writes a file into `folder` until its file system has no room left; true when it is full.
bool FillUp(const QString& folder) {
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(1024, 'x');
    for (int i = 0; i <= kTinyDiskKiB && filler.write(block) == block.size(); ++i) {
    }
    filler.close();
    return QStorageInfo(folder).bytesAvailable() == 0;
}

enum Fault { Deleted, ReplacedByAFolder, FolderRemoved, DiskFull, ReadOnlyDisk };

} // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { EnterPrivateMountNamespace(); }

  private:
    std::unique_ptr<QTemporaryDir> dir_;

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

    void everyEditOutlivesAFailedSave_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("failure"); // the message's first sentence; empty: Save just works
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("consequence");

        // Written anew where it was: 512 bytes, the values shown at the Load and every edit.
        QTest::newRow("file deleted") << int{Deleted} << QString() << QString() << QString();
        QTest::newRow("file replaced by a folder")
            << int{ReplacedByAFolder} << QStringLiteral("Could not open the state file")
            << SystemText("Is a directory", "Permission denied") << kNothingWritten;
        QTest::newRow("its folder removed")
            << int{FolderRemoved} << QStringLiteral("Could not open the state file")
            << QStringLiteral("No such file or directory") << kNothingWritten;
        // A state file that the Load has just created is still empty, so the Save needs room.
        QTest::newRow("file system full") << int{DiskFull} << QStringLiteral("Could not write the state file")
                                          << QStringLiteral("No space left on device") << kPartlyWritten;
        // Loaded from a file system that is read-only all along.
        QTest::newRow("read-only file system")
            << int{ReadOnlyDisk} << QStringLiteral("Could not open the state file")
            << QStringLiteral("Read-only file system") << kNothingWritten;
    }

    void everyEditOutlivesAFailedSave() {
        QFETCH(int, fault);
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        QFETCH(QString, consequence);

        QString root = dir_->path();
        std::unique_ptr<PrivateTmpfs> disk;
        if (fault == DiskFull || fault == ReadOnlyDisk) {
            root = dir_->filePath(QStringLiteral("disk"));
            QVERIFY(QDir().mkpath(root));
            disk = std::make_unique<PrivateTmpfs>(root, kTinyDiskKiB);
            if (!disk->error().isEmpty())
                QSKIP(qPrintable(disk->error()));
        }
        const QString folder = QDir(root).filePath(QStringLiteral("saves"));
        const QString path = QDir(folder).filePath(QStringLiteral("party.st0"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray original = fault == DiskFull ? QByteArray() : FaultState();
        if (fault != DiskFull)
            QVERIFY(WriteFile(path, original));
        if (fault == ReadOnlyDisk)
            QVERIFY2(disk->setReadOnly(true), qPrintable(disk->error()));

        auto editor = ShowEditor();
        QCOMPARE(MessagesShownBy([&] { LoadThroughDialog(*editor, path); }), QStringList());
        QVERIFY(SameFile(ChosenFile(*editor), path));
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(),
                 QString::number(fault == DiskFull ? 0 : 765432));
        MakeEdits(*editor);
        if (QTest::currentTestFailed())
            return;

        switch (static_cast<Fault>(fault)) {
        case Deleted:
            QVERIFY(QFile::remove(path));
            break;
        case ReplacedByAFolder:
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
            break;
        case FolderRemoved:
            QVERIFY(QDir(folder).removeRecursively());
            break;
        case DiskFull:
            QVERIFY(FillUp(root));
            break;
        case ReadOnlyDisk:
            break; // read-only since before the Load
        }

        const QStringList messages = MessagesShownBy([&] { Trigger(*editor, "mnuFileSave"); });
        if (!failure.isEmpty()) {
            QCOMPARE(
                messages,
                QStringList{
                    QStringLiteral("%1\n\"%2\":\n%3.\n\n%4").arg(failure, Shown(path), reason, consequence)});
            CheckEditsKept(*editor);
            if (QTest::currentTestFailed())
                return;
            if (fault == ReadOnlyDisk)
                QCOMPARE(ReadFile(path), original);

            switch (static_cast<Fault>(fault)) {
            case ReplacedByAFolder:
                QVERIFY(QDir().rmdir(path));
                break;
            case FolderRemoved:
                QVERIFY(QDir().mkpath(folder));
                break;
            case DiskFull:
                QVERIFY(QFile::remove(QDir(root).filePath(QStringLiteral("filler"))));
                break;
            case ReadOnlyDisk:
                QVERIFY2(disk->setReadOnly(false), qPrintable(disk->error()));
                break;
            case Deleted:
                break; // that Save did not fail
            }
            QCOMPARE(MessagesShownBy([&] { Trigger(*editor, "mnuFileSave"); }), QStringList());
        } else {
            QCOMPARE(messages, QStringList());
        }

        // A file that survived keeps every byte but the edits; one made anew holds 512 bytes.
        const QByteArray expected = WithEdits(fault == ReadOnlyDisk ? original : RegionsOf(original));
        const QByteArray saved = ReadFile(path);
        QVERIFY2(saved == expected, Difference(saved, expected).constData());
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QStringLiteral("4242"));
    }
};

QTEST_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
