// SPDX-License-Identifier: GPL-3.0-or-later
// A player and another program at work on one state file through the real window, in an order that
// a source of choices decides: loads (some failing at the open or at the read), edits in the boxes,
// moves to another character or slot, writes by another program at any point (also while a save is
// being flushed), and saves answered Cancel or Overwrite. Two properties hold throughout:
//   - a save writes, at each byte of the file's head, either what the file held as the save read it, just
//     before its write, or the value that the window showed there;
//   - after each save and each load that read the file, every control shows what the file holds.
// The suite runs it from fixed seeds (random_session_test.cpp), a fuzz target from its input.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "editor/frmEditor.h"
#include "editor_test_support.h"
#include "test_support/between_file_steps.h"
#include "test_support/file_layout.h"

namespace vexlorn::testing {

class RandomSession {
  public:
    // `choose(n)` gives a choice, taken modulo n; `more()` says whether to take another step.
    using Chooser = std::function<unsigned(unsigned count)>;
    using Continues = std::function<bool()>;

    // `between` is what the editor's file access runs between its calls on a file.
    RandomSession(frmEditor& editor, state_test::BetweenFileSteps& between, const QString& folder,
                  Chooser choose, Continues more)
        : editor_(editor), between_(between), path_(folder + QStringLiteral("/party.st0")),
          aside_(folder + QStringLiteral("/party.st0.aside")), choose_(std::move(choose)),
          more_(std::move(more)) {
        answerer_.setInterval(5);
        QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerWhatIsOpen(); });
        answerer_.start();
        WriteFile(path_, RandomBytes(Pick(600)));
    }
    ~RandomSession() { between_.Play(nullptr); }
    RandomSession(const RandomSession&) = delete;
    RandomSession& operator=(const RandomSession&) = delete;

    // Takes steps while `more()` allows; returns what broke first, with the steps that led there, or
    // nothing when every property held.
    QString Run() {
        while (broken_.isEmpty() && more_()) {
            switch (Pick(9)) {
            case 0:
                Load();
                break;
            case 1:
            case 2:
                Type();
                break;
            case 3:
                ChooseItem();
                break;
            case 4:
                ClickACheckBox();
                break;
            case 5:
                ClickTab(editor_, static_cast<int>(Pick(4)) + 1);
                Log(QStringLiteral("tab"));
                break;
            case 6:
                Scroll();
                break;
            case 7:
                Log(QStringLiteral("another program: ") + OtherProgramWrites());
                break;
            case 8:
                Save();
                break;
            }
        }
        return broken_.isEmpty() ? QString()
                                 : broken_ + QStringLiteral("\nsteps:\n") + steps_.join(QLatin1Char('\n'));
    }

  private:
    // What the window shows of the values that a save writes: for each byte of the head, the value
    // that the window showed there, if it shows one. The experience is shown but never written, and the
    // ailments box shows only whether there are any: both are checked on their own.
    struct Shown {
        std::array<std::optional<std::uint8_t>, kHeadLength> bytes{};
        std::array<bool, kCharacterCount> noAilments{};
    };

    static constexpr std::array<std::string_view, 23> kBoxFields{
        "Job",  "Level", "HPL",  "HPR",    "Skill",  "STRL", "STRR", "AGIL", "AGIR", "VITL", "VITR", "INTL",
        "INTR", "SPTL",  "SPTR", "MagEvd", "MagDef", "Hit",  "ATKL", "ATKR", "GRDL", "GRDR", "Evd"};

    unsigned Pick(unsigned count) { return count <= 1 ? 0 : choose_(count) % count; }

    void Log(const QString& step) { steps_ << step; }
    void Break(const QString& what) {
        if (broken_.isEmpty())
            broken_ = what;
    }

    QByteArray RandomBytes(unsigned length) {
        QByteArray bytes(static_cast<qsizetype>(length), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(Pick(256));
        return bytes;
    }

    // The head as the editor reads it: the file's first 512 bytes, zeros past its end.
    static QByteArray Head(QByteArray bytes) {
        bytes.resize(kHeadLength, '\0');
        return bytes;
    }

    QLineEdit* Box(std::string_view field) const {
        return Control<QLineEdit>(
            editor_, qPrintable(QStringLiteral("txt") +
                                QLatin1String(field.data(), static_cast<qsizetype>(field.size()))));
    }
    bool Loaded() const { return Control<QAction>(editor_, "mnuFileSave")->isEnabled(); }

    // Answers every dialog and message box as it opens: the file dialog with the file, a question with
    // the answer chosen for this save, a message by reading and closing it.
    void AnswerWhatIsOpen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && dialog->isVisible()) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            if (!name->hasFocus())
                return; // the system activates a new dialog a moment after it appears
            name->setText(path_);
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr || !box->isVisible())
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) != QMessageBox::DestructiveRole)
                continue;
            ++questions_;
            (overwrite_ ? button : box->button(QMessageBox::Cancel))->click();
            return;
        }
        messages_ << box->text();
        box->accept();
    }

    void Load() {
        // Windows has neither links that a program makes nor pipes in a folder: its loads all read.
        const unsigned kind = Pick(kOnWindows ? 2 : 4);
        if (kind == 0)
            WriteFile(path_, RandomBytes(Pick(600)));
        Log(QStringLiteral("load (%1)")
                .arg(
                    QStringList{"new bytes", "as it is", "fails at the open", "fails at the read"}.at(kind)));
        if (kind >= 2)
            Block(kind == 2);
        messages_.clear();
        Trigger(editor_, "mnuFileLoad");
        if (kind >= 2) {
            Unblock();
            if (messages_.size() != 1)
                Break(QStringLiteral("a load that failed said %1 messages").arg(messages_.size()));
            lastRead_ = QByteArray(kHeadLength, '\0');
            return;
        }
        if (!messages_.isEmpty()) {
            Break(QStringLiteral("the load said: ") + messages_.join(QLatin1Char('\n')));
            return;
        }
        lastRead_ = Head(ReadFile(path_));
        CheckShowsFile(QStringLiteral("after the load"));
    }

    // Puts where the file was a link into a folder that does not exist (which neither opens nor can be
    // made) or a pipe (which opens but cannot be read).
    void Block(bool atTheOpen) {
        std::filesystem::rename(path_.toStdString(), aside_.toStdString());
#ifndef _WIN32
        if (atTheOpen)
            QFile::link(path_ + QStringLiteral(".missing/party.st0"), path_);
        else
            ::mkfifo(QFile::encodeName(path_).constData(), 0644);
#else
        Q_UNUSED(atTheOpen);
#endif
    }
    // The emulator has written a state where the load met something else.
    void Unblock() {
        std::filesystem::remove(path_.toStdString());
        std::filesystem::rename(aside_.toStdString(), path_.toStdString());
    }

    QString TypedText(std::string_view field) {
        const int limit = field == "HPL" || field == "HPR" ? 9999 : field == "Money" ? 9999999 : 255;
        switch (Pick(8)) {
        case 0:
            return QString::number(Pick(static_cast<unsigned>(limit) + 1));
        case 1:
            return QString::number(limit + 1 + static_cast<int>(Pick(100000)));
        case 2:
            return QStringLiteral("-") + QString::number(Pick(1000));
        case 3:
            return QString::number(Pick(static_cast<unsigned>(limit))) + QStringLiteral(".5");
        case 4:
            return QStringLiteral("&H") + QString::number(Pick(0x10000), 16).toUpper();
        case 5:
            return QString();
        case 6:
            return QString::number(Pick(100)) + QStringLiteral("abc");
        default:
            return QStringLiteral(" ") + QString::number(Pick(10)) + QStringLiteral(" ") +
                   QString::number(Pick(10));
        }
    }

    void Type() {
        if (!Loaded())
            return;
        const unsigned which = Pick(kBoxFields.size() + 3);
        std::string_view field = which < kBoxFields.size()        ? kBoxFields[which]
                                 : which == kBoxFields.size()     ? std::string_view("Amount")
                                 : which == kBoxFields.size() + 1 ? std::string_view("Money")
                                                                  : std::string_view("CPoints");
        const QString text = TypedText(field);
        Log(QStringLiteral("type \"%1\" into txt%2")
                .arg(text, QLatin1String(field.data(), static_cast<qsizetype>(field.size()))));
        TypeOver(Box(field), text);
    }

    void ChooseItem() {
        if (!Loaded())
            return;
        const int item = static_cast<int>(Pick(256));
        Log(QStringLiteral("choose item %1").arg(item));
        ChooseEntry(Control<QComboBox>(editor_, "cboItem"), item);
    }

    void ClickACheckBox() {
        if (!Loaded())
            return;
        const bool ailments = Pick(2) == 0;
        Log(ailments ? QStringLiteral("click the ailments box") : QStringLiteral("click Have All Jobs"));
        ClickCheckBox(Control<QCheckBox>(editor_, ailments ? "chkAilments" : "chkJobs"));
    }

    void Scroll() {
        const int slot = static_cast<int>(Pick(32)) + 1;
        Log(QStringLiteral("slot %1").arg(slot));
        Control<QScrollBar>(editor_, "vsItem")->setValue(slot);
    }

    // Another program writes a few bytes of the head, or cuts the file short, or lengthens it.
    QString OtherProgramWrites() {
        QFile file(path_);
        if (!file.open(QIODevice::ReadWrite))
            return QStringLiteral("nothing (the file does not open)");
        switch (Pick(4)) {
        case 0: {
            const qint64 length = Pick(600);
            file.resize(length);
            return QStringLiteral("cuts the file to %1 bytes").arg(length);
        }
        case 1: {
            const qint64 length = file.size() + Pick(300);
            file.resize(length);
            return QStringLiteral("lengthens the file to %1 bytes").arg(length);
        }
        default: {
            const qint64 at = Pick(kHeadLength);
            const QByteArray bytes = RandomBytes(Pick(8) + 1);
            file.seek(at);
            file.write(bytes);
            return QStringLiteral("writes %1 bytes at %2").arg(bytes.size()).arg(at);
        }
        }
    }

    // The value that a box stores for the text that it shows, worked out here apart from the editor's number
    // rules, for the texts that the window shows: a decimal number, or one of the texts that TypedText types
    // and the box keeps, being in its range. Blanks count for nothing, "&H" or "&h" is hexadecimal in 16-bit
    // two's complement, letters end the number, an empty text is 0, and a half rounds to the even neighbour.
    static std::uint32_t StoredValue(QString text) {
        text.remove(QLatin1Char(' '));
        // A clamp while the text was typed may leave letters after a number ("&H80E" became "255", then "A").
        if (text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) { // a keyboard may give "&h"
            const QString digits =
                QRegularExpression(QStringLiteral("^[0-9A-Fa-f]*")).match(text.mid(2)).captured();
            const long bits = digits.toLong(nullptr, 16);
            return static_cast<std::uint32_t>(bits >= 0x8000 ? bits - 0x10000 : bits);
        }
        const QRegularExpressionMatch number =
            QRegularExpression(QStringLiteral("^(-?[0-9]*)(\\.5)?")).match(text);
        const long whole = number.captured(1).toLong();
        if (number.captured(2).isEmpty())
            return static_cast<std::uint32_t>(whole);
        return static_cast<std::uint32_t>(whole % 2 == 0 ? whole : whole + 1);
    }

    // Reads every value that the window shows, visiting each character and slot, and leaves the page
    // and the scroller where they were.
    Shown ReadShown() {
        Shown shown;
        auto* tabs = Control<QTabWidget>(editor_, "tbsOptions");
        auto* scroller = Control<QScrollBar>(editor_, "vsItem");
        const int tab = tabs->currentIndex();
        const int slot = scroller->value();
        auto put = [&shown](qsizetype at, std::uint32_t value, int width) {
            for (int i = 0; i < width; ++i)
                shown.bytes[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(value >> (8 * i));
        };
        for (int number = 1; number <= kCharacterCount; ++number) {
            ClickTab(editor_, number);
            for (std::string_view field : kBoxFields) {
                const int width = static_cast<int>(state_test::FieldNamed(field).width);
                put(CharacterByte(number, field), StoredValue(Box(field)->text()), width);
            }
            shown.noAilments[static_cast<std::size_t>(number - 1)] =
                Control<QCheckBox>(editor_, "chkAilments")->isChecked();
        }
        for (int s = 1; s <= kInventorySlots; ++s) {
            scroller->setValue(s);
            put(kItemIds + s - 1,
                static_cast<std::uint32_t>(Control<QComboBox>(editor_, "cboItem")->currentIndex()), 1);
            put(kItemAmounts + s - 1, StoredValue(Box("Amount")->text()), 1);
        }
        put(kMoney, StoredValue(Box("Money")->text()), 4);
        put(kCPoints, StoredValue(Box("CPoints")->text()), 1);
        if (Control<QCheckBox>(editor_, "chkJobs")->isChecked()) {
            put(kJobFlags, 0xFFFF, 2);
        }
        ClickTab(editor_, tab + 1);
        scroller->setValue(slot);
        return shown;
    }

    static bool InUneditedField(qsizetype at) {
        if (at < kRecords || at >= kRecords + kCharacterCount * kRecordSize)
            return false;
        const qsizetype within = (at - kRecords) % kRecordSize;
        return std::any_of(state_test::kUneditedFields.begin(), state_test::kUneditedFields.end(),
                           [&](std::string_view field) {
                               const state_test::Place place = state_test::FieldNamed(field);
                               return within >= static_cast<qsizetype>(place.offset) &&
                                      within < static_cast<qsizetype>(place.offset + place.width);
                           });
    }

    // Whether the file, as the save's read-back finds it, holds other values than `written` at a byte that
    // the save wrote: a value that the window showed, or a character's ailments.
    bool OtherValuesWhereWritten(const QByteArray& written, const Shown& shown) const {
        const QByteArray wrote = Head(written);
        const QByteArray after = Head(ReadFile(path_));
        for (qsizetype at = 0; at < kHeadLength; ++at) {
            const int number = static_cast<int>((at - kRecords) / kRecordSize) + 1;
            const bool ailments = at >= kRecords && at == CharacterByte(number, "Ailments");
            if ((shown.bytes[static_cast<std::size_t>(at)] || ailments) && wrote.at(at) != after.at(at))
                return true;
        }
        return false;
    }

    // The first property, for one save: `before` is the file as the save read it, just before its write,
    // `written` the file just after that write.
    void CheckWrite(const QByteArray& before, const QByteArray& written, const Shown& shown,
                    bool otherWroteBetween) {
        const QByteArray held = Head(before);
        for (qsizetype at = 0; at < kHeadLength; ++at) {
            const auto byte = static_cast<std::uint8_t>(written.at(at));
            if (byte == static_cast<std::uint8_t>(held.at(at)))
                continue;
            const auto& value = shown.bytes[static_cast<std::size_t>(at)];
            if (value && byte == *value)
                continue;
            const int number = static_cast<int>((at - kRecords) / kRecordSize) + 1;
            if (at >= kRecords && at < kRecords + kCharacterCount * kRecordSize &&
                at == CharacterByte(number, "Ailments") &&
                (byte == 0) == shown.noAilments[static_cast<std::size_t>(number - 1)])
                continue;
            // Past the file's end, what the window never edits comes from the last read of this file.
            if (at >= before.size() && InUneditedField(at) &&
                byte == static_cast<std::uint8_t>(lastRead_.at(at)))
                continue;
            Break(QStringLiteral(
                      "the save wrote 0x%1 at byte %2, where the file held 0x%3 and the window showed %4")
                      .arg(byte, 2, 16, QLatin1Char('0'))
                      .arg(at)
                      .arg(static_cast<std::uint8_t>(held.at(at)), 2, 16, QLatin1Char('0'))
                      .arg(value ? QStringLiteral("0x%1").arg(*value, 2, 16, QLatin1Char('0'))
                                 : QStringLiteral("nothing")));
            return;
        }
        // The length and what lies past the head are another program's to change between the read and the
        // write.
        if (!otherWroteBetween && (written.size() != std::max<qsizetype>(before.size(), kHeadLength) ||
                                   written.mid(kHeadLength) != before.mid(kHeadLength)))
            Break(QStringLiteral("the save changed the file past its head or its length"));
    }

    void Expect(const QString& what, const QString& shown, const QString& held) {
        if (shown != held)
            Break(QStringLiteral("%1 shows \"%2\" where the file holds %3").arg(what, shown, held));
    }

    // The second property: every control shows what `file` holds, the page as it stands first, before a
    // visit to another character could fill it anew.
    void CheckShowsFile(const QString& when) {
        const QByteArray head = Head(ReadFile(path_));
        // The little-endian number at `at`; signed ones are the hit points and the money.
        auto value = [&head](qsizetype at, int width, bool isSigned) -> std::int64_t {
            std::uint32_t bits = 0;
            for (int i = 0; i < width; ++i)
                bits |= std::uint32_t{static_cast<std::uint8_t>(head.at(at + i))} << (8 * i);
            if (!isSigned)
                return bits;
            return width == 2 ? std::int64_t{static_cast<std::int16_t>(bits)}
                              : std::int64_t{static_cast<std::int32_t>(bits)};
        };
        auto* tabs = Control<QTabWidget>(editor_, "tbsOptions");
        auto* scroller = Control<QScrollBar>(editor_, "vsItem");
        const int tab = tabs->currentIndex();
        const int slot = scroller->value();
        std::vector<int> order{tab + 1};
        for (int number = 1; number <= kCharacterCount; ++number)
            if (number != tab + 1)
                order.push_back(number);
        for (int number : order) {
            if (number != tabs->currentIndex() + 1)
                ClickTab(editor_, number);
            const QString who = when + QStringLiteral(", character %1: ").arg(number);
            for (std::string_view field : kBoxFields) {
                const int width = static_cast<int>(state_test::FieldNamed(field).width);
                const std::int64_t held = value(CharacterByte(number, field), width, width == 2);
                const std::int64_t inRange = width == 2 ? std::clamp<std::int64_t>(held, 0, 9999) : held;
                Expect(who + QLatin1String(field.data(), static_cast<qsizetype>(field.size())),
                       Box(field)->text(), QString::number(inRange));
            }
            const std::int64_t experience = value(CharacterByte(number, "ExpLow"), 2, false) |
                                            (value(CharacterByte(number, "ExpHigh"), 1, false) << 16);
            Expect(who + QStringLiteral("experience"), Box("Exp")->text(), QString::number(experience));
            const bool noAilments = value(CharacterByte(number, "Ailments"), 1, false) == 0;
            if (Control<QCheckBox>(editor_, "chkAilments")->isChecked() != noAilments)
                Break(who + QStringLiteral("the ailments box does not show the file's ailments"));
        }
        for (int s = 1; s <= kInventorySlots; ++s) {
            scroller->setValue(s);
            const QString where = when + QStringLiteral(", slot %1: ").arg(s);
            Expect(where + QStringLiteral("item"),
                   QString::number(Control<QComboBox>(editor_, "cboItem")->currentIndex()),
                   QString::number(value(kItemIds + s - 1, 1, false)));
            Expect(where + QStringLiteral("amount"), Box("Amount")->text(),
                   QString::number(value(kItemAmounts + s - 1, 1, false)));
        }
        Expect(when + QStringLiteral(": money"), Box("Money")->text(),
               QString::number(std::clamp<std::int64_t>(value(kMoney, 4, true), 0, 9999999)));
        Expect(when + QStringLiteral(": C points"), Box("CPoints")->text(),
               QString::number(value(kCPoints, 1, false)));
        ClickTab(editor_, tab + 1);
        scroller->setValue(slot);
    }

    void Save() {
        if (!Loaded())
            return;
        overwrite_ = Pick(2) == 0;
        const unsigned meanwhile =
            Pick(3); // 0: nothing; 1: another write between the save's read and write; 2: during its flush
        Log(QStringLiteral("save, answering %1%2")
                .arg(overwrite_ ? QStringLiteral("Overwrite") : QStringLiteral("Cancel"),
                     QStringList{"", ", another program writing before the write",
                                 ", another program writing during the flush"}
                         .at(meanwhile)));
        const Shown shown = ReadShown();
        const QByteArray unsaved = ReadFile(path_);
        std::optional<QByteArray> before;
        std::optional<QByteArray> written;
        between_.Play([&](FileStep step, const std::filesystem::path&) {
            if (step == FileStep::Write && !before) {
                // What the save read, just before it writes. A write by another program between the two
                // calls is beyond any check (the emulator takes no lock): the save's block covers it.
                before = ReadFile(path_);
                if (meanwhile == 1)
                    Log(QStringLiteral("  another program: ") + OtherProgramWrites());
            } else if (step == FileStep::Flush && before && !written) {
                written = ReadFile(path_);
                if (meanwhile == 2)
                    Log(QStringLiteral("  another program: ") + OtherProgramWrites());
            }
        });
        messages_.clear();
        questions_ = 0;
        Trigger(editor_, "mnuFileSave");
        between_.Play(nullptr);

        // Another program's write during the flush, where the save wrote, is told in place of "Saved".
        const bool theirsWhereWritten = written && OtherValuesWhereWritten(*written, shown);
        const bool told = messages_.size() == 1 &&
                          messages_.constFirst().contains(QStringLiteral("wrote to it during the save"));
        if (!messages_.isEmpty() && !(told && theirsWhereWritten)) {
            Break(QStringLiteral("the save said: ") + messages_.join(QLatin1Char('\n')));
            return;
        }
        if (theirsWhereWritten && !told) {
            Break(QStringLiteral("the save said nothing of the values that another program wrote during it"));
            return;
        }
        if (!written) {
            if (questions_ != 1 || overwrite_)
                Break(QStringLiteral("a save wrote nothing without a question that was cancelled"));
            else if (ReadFile(path_) != unsaved)
                Break(QStringLiteral("a cancelled save changed the file"));
            return;
        }
        CheckWrite(*before, *written, shown, meanwhile == 1);
        lastRead_ = Head(ReadFile(path_));
        CheckShowsFile(QStringLiteral("after the save"));
    }

    frmEditor& editor_;
    state_test::BetweenFileSteps& between_;
    QString path_;
    QString aside_;
    Chooser choose_;
    Continues more_;
    QTimer answerer_;
    bool overwrite_ = false;
    int questions_ = 0;
    QStringList messages_;
    QByteArray lastRead_ = QByteArray(kHeadLength, '\0'); // the head as the window last read its file
    QStringList steps_;
    QString broken_;
};

} // namespace vexlorn::testing
