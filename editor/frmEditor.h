// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's one main window: the character page, the items and money panel, the menus.
// Its controls are private; they carry the object names that the layout table gives them.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "state/kept_regions.h"
#include "state/state_image.h"

class QFileDialog;

namespace vexlorn {

struct EditorControls;
enum class SaveOutcome;
class EditorStatePanel;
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

    void fillCharacterPage();
    void storeAilments();
    void storeCharacterBox(std::size_t row); // the change handler of every row of kCharacterBoxes

    void showSlot();
    void storeSlotItem();
    void storeSlotAmount();
    void clampCPoints();
    void clampMoney();

  private:
    // Whether a Load was confirmed (its file is the one that Save writes, even when reading it failed): Save,
    // the character page and the items follow it, here and nowhere else.
    void enableForLoadedFile(bool loaded);
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void buildTabOrder();
    void sizeSlotLabel();
    static QString SlotCaption(int slot); // what lblItem reads while the scroller stands at `slot`
    QWidget* focusTarget(const char* name) const;
    // The open-file dialog, made on first use and kept for the window's life.
    QFileDialog* OSdlg();
    void returnFromDialog(QWidget* focusBefore);
    // Asks whether a save that stopped may write all the same: over what someone else wrote into
    // the file since the Load, or over a file that the editor could not read.
    bool mayOverwrite(SaveOutcome why);

    // The panel contract's test reads image_, which the state tests' fake is held to as well.
    friend class EditorTestPeer;

    std::unique_ptr<EditorControls> ui_;
    std::unique_ptr<EditorStatePanel> panel_;
    StateImage image_;
    KeptRegions kept_; // the file's bytes as the last Load or Save saw them
    bool fileLoaded_ = false;
    // The character that the page shows (1..4), or 0 before the first Load.
    std::uint8_t shownCharacter_ = 0;
    QFileDialog* fileDialog_ = nullptr;
    // The file that the last confirmed Load named, which Save writes.
    QString stateFileName_;
    frmAbout* about_ = nullptr;
    SpokenNotice* notice_ = nullptr; // what a screen reader is told that the window does not show
    KeyboardKeeper* keyboardKeeper_ = nullptr;
};

} // namespace vexlorn
