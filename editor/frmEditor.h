// The editor's one main window: the character page, the items and money panel, the menus.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "editor/character_boxes.h"
#include "state/state_image.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;

namespace vexlorn {

class EditorStatePanel;
class TabStrip;
class frmAbout;

class frmEditor : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmEditor(QWidget* parent = nullptr);
    ~frmEditor() override;

    // The controls, named as on the window (Label1 and Line1 are arrays; Label1 has no 18).
    TabStrip* tbsOptions = nullptr;
    QWidget* picOptions = nullptr;
    TabStrip* TabStrip1 = nullptr;
    QWidget* Picture1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::map<int, QLabel*> Label1;
    std::map<int, QFrame*> Line1;
    QLineEdit* txtJob = nullptr;
    QLineEdit* txtLevel = nullptr;
    QLineEdit* txtExp = nullptr;
    QCheckBox* chkAilments = nullptr;
    QLineEdit* txtHPL = nullptr;
    QLineEdit* txtHPR = nullptr;
    QLineEdit* txtSkill = nullptr;
    QLineEdit* txtHit = nullptr;
    QLineEdit* txtEvd = nullptr;
    QLineEdit* txtSTRL = nullptr;
    QLineEdit* txtSTRR = nullptr;
    QLineEdit* txtINTL = nullptr;
    QLineEdit* txtINTR = nullptr;
    QLineEdit* txtGRDL = nullptr;
    QLineEdit* txtGRDR = nullptr;
    QLineEdit* txtAGIL = nullptr;
    QLineEdit* txtAGIR = nullptr;
    QLineEdit* txtSPTL = nullptr;
    QLineEdit* txtSPTR = nullptr;
    QLineEdit* txtMagEvd = nullptr;
    QLineEdit* txtVITL = nullptr;
    QLineEdit* txtVITR = nullptr;
    QLineEdit* txtATKL = nullptr;
    QLineEdit* txtATKR = nullptr;
    QLineEdit* txtMagDef = nullptr;
    QLabel* lblItem = nullptr;
    QComboBox* cboItem = nullptr;
    QScrollBar* vsItem = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtMoney = nullptr;
    QLineEdit* txtCPoints = nullptr;
    QCheckBox* chkJobs = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileLoad = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSep2 = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuFileAbout = nullptr;

    // The widget that takes the keyboard focus for the named control: a tab strip's tabs.
    QWidget* tabStop(const QString& name) const;

    // The open-file dialog, made on first use and kept for the window's life.
    QFileDialog* OSdlg();
    // The file that the last confirmed Load named, which Save writes.
    QString stateFileName() const { return stateFileName_; }

    const StateImage& stateImage() const { return image_; }
    std::uint8_t currentCharacter() const { return CurrentCharacter; }
    frmAbout* aboutWindow() const { return about_; }

  public slots:
    void mnuFileLoad_Click();
    void mnuFileSave_Click();
    void mnuFileExit_Click();
    void mnuFileAbout_Click();

    void tbsOptions_Click();
    void chkAilments_Click();
    void characterBox_Change(std::size_t row); // the change handler of every row of kCharacterBoxes

    void vsItem_Change();
    void cboItem_Click();
    void txtAmount_Change();
    void txtCPoints_Change();
    void txtMoney_Change();

  private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void buildTabOrder();
    void returnFromDialog(QWidget* focusBefore);

    StateImage image_;
    std::uint8_t CurrentCharacter = 0;
    std::array<QLineEdit*, kCharacterBoxCount> characterEdits_{};
    std::unique_ptr<EditorStatePanel> panel_;
    QFileDialog* fileDialog_ = nullptr;
    QString stateFileName_;
    frmAbout* about_ = nullptr;
};

} // namespace vexlorn
