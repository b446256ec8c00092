// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's one main window: the character page, the items and money panel, the menus.
// Its controls are private; they carry the object names that the layout table gives them.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "editor/file_access.h"
#include "editor/state_file_commands.h"
#include "state/load_save.h"
#include "state/state_document.h"

namespace vexlorn {

struct EditorControls;
class frmAbout;
class SpokenNotice;
class KeyboardKeeper;

class frmEditor : public QMainWindow {
    Q_OBJECT
  public:
    // `files` is how the window reaches the player's state files: the desktop's own files and dialog when
    // none is given.
    explicit frmEditor(std::unique_ptr<FileAccess> files = {}, QWidget* parent = nullptr);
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
    // Gives the keyboard back to the control that had it when the command began, once a dialog has closed.
    void returnFromDialog();
    // A message box; the keyboard goes back where it was when it closes.
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);
    // Asks whether a save that stopped may write all the same: over what someone else wrote into
    // the file since the Load, or over a file that the editor could not read. `then` has the answer.
    void askOverwrite(const SaveReport& why, std::function<void(bool)> then);
    // Words what a save came to: a message, or "Saved" for a screen reader.
    void reportSave(const SaveOutcome& outcome);
    // The document's file, and a file as the messages name it.
    QString stateFileName() const;
    QString shownFile(const QString& path) const;

    std::unique_ptr<EditorControls> ui_;
    StateDocument document_;
    std::unique_ptr<FileAccess> files_;
    std::unique_ptr<StateFileCommands> commands_;
    QPointer<QWidget> focusBefore_; // the control that had the keyboard when the running command began
    // The character that the page shows (1..4), or 0 before the first Load.
    std::uint8_t shownCharacter_ = 0;
    frmAbout* about_ = nullptr;
    SpokenNotice* notice_ = nullptr; // what a screen reader is told that the window does not show
    KeyboardKeeper* keyboardKeeper_ = nullptr;
    std::function<void()> slotSpoken_; // tells a screen reader of the slot once showSlot has filled it
};

} // namespace vexlorn
