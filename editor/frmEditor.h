// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's one main window: the character page, the items and money panel, the menus.
// Its controls are private; they carry the object names that the layout table gives them.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "state/kept_regions.h"
#include "state/load_save.h"
#include "state/state_document.h"

class QFileDialog;

namespace vexlorn {

struct EditorControls;
class frmAbout;
class SpokenNotice;
class KeyboardKeeper;

class frmEditor : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmEditor(QWidget* parent = nullptr);
    ~frmEditor() override;

    // "Arial" 8.25 point, or the closest sans-serif face where Arial is absent: the window's font,
    // which its controls take from it.
    static QFont WindowFont();

  private slots:
    // The menu commands; the menus' actions run them.
    void loadStateFile();
    void saveStateFile();
    void showAbout();

    // The window renders the document: all of it after every load and save, a part of it as the
    // player moves to another character or slot.
    void showDocument();
    void fillCharacterPage();
    void showSlot(); // the slot that the scroller names, with its caption

    // The boxes write into the document as the player edits them, and only then.
    void storeAilments();
    void storeCharacterBox(std::size_t row); // the edit handler of every row of kCharacterValues
    void storeSlotItem();
    void storeSlotAmount();
    void storeCPoints();
    void storeMoney();
    void storeHaveAllJobs();

  private:
    // Whether a file is loaded decides what can be used: Save, the character page and the items
    // follow it, here and nowhere else.
    void enableForDocument();
    void showSlotValues(); // the item and amount of the scroller's slot
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void buildTabOrder();
    void sizeSlotLabel();
    static QString SlotCaption(int slot); // what lblItem reads while the scroller stands at `slot`
    QWidget* focusTarget(const char* name) const;
    // The open-file dialog, made on first use and kept for the window's life.
    QFileDialog* OSdlg();
    // Has the player choose the file to load, and passes its name to `then`, empty when the choice was
    // cancelled.
    void chooseStateFile(std::function<void(const QString&)> then);
    void returnFromDialog(QWidget* focusBefore);
    // A warning box; the keyboard goes back to `focusBefore` when it closes.
    void showWarning(const QString& title, const QString& text, QWidget* focusBefore);
    // Asks whether a save that stopped may write all the same: over what someone else wrote into
    // the file since the Load, or over a file that the editor could not read. `then` has the answer.
    void askOverwrite(const SaveReport& why, std::function<void(bool)> then);
    // One save: in a browser, first what the chosen file holds now; then the check, and the write when it
    // passes or `ifChanged` overrides it, or the question whether to write all the same.
    void trySave(IfFileChanged ifChanged, QWidget* focusBefore);
    void saveChecked(IfFileChanged ifChanged, QWidget* focusBefore);
    // The check and the write. Returns what the save did and found, or nothing when it failed, which a
    // message says.
    std::optional<SaveReport> writeStateFile(IfFileChanged ifChanged, QWidget* focusBefore);
    // After a save that passed its check: says whether the file holds what was written; in a browser, the
    // file goes back where the player keeps it.
    void finishSave(const SaveReport& report, QWidget* focusBefore);
    void sayFileSaved();
#ifdef Q_OS_WASM
    // Puts a saved file back where the player keeps it; where it cannot go back in place, a message says
    // where it went.
    void handBackSavedFile(QWidget* focusBefore);
#endif
    // The document's file as the messages name it.
    QString stateFileName() const;

    std::unique_ptr<EditorControls> ui_;
    StateDocument document_;
    // The character that the page shows (1..4), or 0 before the first Load.
    std::uint8_t shownCharacter_ = 0;
    QFileDialog* fileDialog_ = nullptr;
    frmAbout* about_ = nullptr;
    SpokenNotice* notice_ = nullptr; // what a screen reader is told that the window does not show
    KeyboardKeeper* keyboardKeeper_ = nullptr;
    std::function<void()> slotSpoken_; // tells a screen reader of the slot once showSlot has filled it
};

} // namespace vexlorn
