#include "editor/frmEditor.h"

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>

#include "about/frmAbout.h"
#include "editor/editor_font.h"
#include "editor/editor_layout.h"
#include "editor/editor_state_panel.h"
#include "editor/item_name_table.h"
#include "editor/tab_strip.h"
#include "state/load_save.h"
#include "state/state_file_error.h"
#include "ui/app_icon.h"
#include "ui/twips.h"

namespace vexlorn {
namespace {

constexpr int kFirstSlot = 1;

QWidget* CreateControl(const ControlPlace& place, QWidget* parent) {
    const QString caption = QString::fromUtf8(place.caption);
    switch (place.kind) {
    case ControlKind::TabStrip:
        return new TabStrip(caption.split(QLatin1Char('|')), parent);
    case ControlKind::Panel:
        return new QWidget(parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::DropDownList: {
        auto* list = new QComboBox(parent);
        for (const char* entry : ItemNameTable)
            list->addItem(QString::fromLatin1(entry));
        list->setCurrentIndex(-1); // no entry shows until a file is loaded
        return list;
    }
    case ControlKind::SlotScroller: {
        auto* scroller = new QScrollBar(Qt::Vertical, parent);
        scroller->setRange(kFirstSlot, kInventorySlots);
        scroller->setSingleStep(1);
        scroller->setPageStep(1);
        scroller->setValue(kFirstSlot);
        scroller->setFocusPolicy(Qt::StrongFocus); // it stands in the tab order, and Up/Down move it
        return scroller;
    }
    case ControlKind::Rule: {
        auto* rule = new QFrame(parent);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        rule->setLineWidth(1);
        rule->setForegroundRole(QPalette::WindowText);
        return rule;
    }
    }
    return nullptr;
}

template <typename Widget> void Bind(QObject* window, Widget*& member, const char* name) {
    member = window->findChild<Widget*>(QString::fromLatin1(name));
    Q_ASSERT_X(member != nullptr, "frmEditor", name);
}

// What a failed Load tells the user, one whole sentence per step that can fail: %1 is the file,
// %2 the system's reason.
QString LoadFailureMessage(FileStep step) {
    switch (step) {
    case FileStep::Open:
        return QObject::tr("Could not open the state file\n\"%1\":\n%2.\n\nNothing was read from it.");
    case FileStep::Read:
    case FileStep::Write:
        return QObject::tr("Could not read the state file\n\"%1\":\n%2.\n\n"
                           "Only what was read before the failure is shown.");
    case FileStep::Close:
        return QObject::tr(
            "Could not close the state file\n\"%1\":\n%2.\n\nEverything in it was read and is shown.");
    }
    return {};
}

// What a failed Save tells the user; the edits always stay in the window.
QString SaveFailureMessage(FileStep step) {
    switch (step) {
    case FileStep::Open:
        return QObject::tr("Could not open the state file\n\"%1\":\n%2.\n\n"
                           "Nothing was written. Your edits are kept: you can try Save again.");
    case FileStep::Read:
    case FileStep::Write:
        return QObject::tr("Could not write the state file\n\"%1\":\n%2.\n\n"
                           "The file may be partly written. Your edits are kept: you can try Save again.");
    case FileStep::Close:
        return QObject::tr("Could not close the state file\n\"%1\":\n%2.\n\n"
                           "The file may be partly written. Your edits are kept: you can try Save again.");
    }
    return {};
}

QString Filled(const QString& message, const QString& path, const StateFileError& error) {
    return message.arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.reason().c_str()));
}

// The dialog's path as the system names the file, with no lossy conversion on the way: UTF-16 on
// Windows, so that a name in any script opens the file that the dialog showed.
std::filesystem::path StatePath(const QString& fileName) {
    return QFileInfo(fileName).filesystemFilePath();
}

} // namespace

frmEditor::frmEditor(QWidget* parent)
    : QMainWindow(parent), panel_(std::make_unique<EditorStatePanel>(*this)) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Quendra (NES) Save State Editor v1.0"));
    setWindowIcon(AppIcon());
    setFont(EditorFont());
    // A fixed window: it can be minimised but neither resized nor maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectHandlers();
    buildTabOrder();
    tbsOptions->bar()->setFocus();
}

frmEditor::~frmEditor() = default;

void frmEditor::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmEditorClient"));
    client->setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
    setCentralWidget(client);

    QHash<QString, QWidget*> containers{{QStringLiteral("frmEditor"), client}};
    for (const ControlPlace& place : EditorLayout()) {
        QWidget* parent = containers.value(QString::fromLatin1(place.container));
        Q_ASSERT_X(parent != nullptr, "frmEditor", place.container);
        QWidget* control = CreateControl(place, parent);
        control->setObjectName(ObjectNameOf(place));
        control->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width),
                             Pixels(place.height));
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize(); // labels size themselves to their captions
        if (place.kind == ControlKind::Label && place.index >= 0)
            Label1[place.index] = static_cast<QLabel*>(control);
        if (place.kind == ControlKind::Rule)
            Line1[place.index] = static_cast<QFrame*>(control);
        if (place.kind == ControlKind::Panel || place.kind == ControlKind::Frame)
            containers.insert(control->objectName(), control);
    }

    Bind(this, tbsOptions, "tbsOptions");
    Bind(this, picOptions, "picOptions");
    Bind(this, TabStrip1, "TabStrip1");
    Bind(this, Picture1, "Picture1");
    Bind(this, Frame1, "Frame1");
    Bind(this, txtJob, "txtJob");
    Bind(this, txtLevel, "txtLevel");
    Bind(this, txtExp, "txtExp");
    Bind(this, chkAilments, "chkAilments");
    Bind(this, txtHPL, "txtHPL");
    Bind(this, txtHPR, "txtHPR");
    Bind(this, txtSkill, "txtSkill");
    Bind(this, txtHit, "txtHit");
    Bind(this, txtEvd, "txtEvd");
    Bind(this, txtSTRL, "txtSTRL");
    Bind(this, txtSTRR, "txtSTRR");
    Bind(this, txtINTL, "txtINTL");
    Bind(this, txtINTR, "txtINTR");
    Bind(this, txtGRDL, "txtGRDL");
    Bind(this, txtGRDR, "txtGRDR");
    Bind(this, txtAGIL, "txtAGIL");
    Bind(this, txtAGIR, "txtAGIR");
    Bind(this, txtSPTL, "txtSPTL");
    Bind(this, txtSPTR, "txtSPTR");
    Bind(this, txtMagEvd, "txtMagEvd");
    Bind(this, txtVITL, "txtVITL");
    Bind(this, txtVITR, "txtVITR");
    Bind(this, txtATKL, "txtATKL");
    Bind(this, txtATKR, "txtATKR");
    Bind(this, txtMagDef, "txtMagDef");
    Bind(this, lblItem, "lblItem");
    Bind(this, cboItem, "cboItem");
    Bind(this, vsItem, "vsItem");
    Bind(this, txtAmount, "txtAmount");
    Bind(this, txtMoney, "txtMoney");
    Bind(this, txtCPoints, "txtCPoints");
    Bind(this, chkJobs, "chkJobs");

    // Nothing can be edited until a file is loaded; the experience is never edited at all.
    picOptions->setEnabled(false);
    Frame1->setEnabled(false);
    txtExp->setEnabled(false);
}

void frmEditor::buildMenus() {
    menuBar()->setFont(font());
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->setFont(font());

    mnuFileLoad = mnuFile->addAction(tr("&Load"));
    mnuFileLoad->setObjectName(QStringLiteral("mnuFileLoad"));
    mnuFileLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    mnuFileSave = mnuFile->addAction(tr("&Save"));
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave->setEnabled(false); // also tells the page fill whether a file is loaded

    mnuFileSep2 = mnuFile->addSeparator();
    mnuFileSep2->setObjectName(QStringLiteral("mnuFileSep2"));

    mnuFileExit = mnuFile->addAction(tr("&Exit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    // About is a command on the menu bar itself, not a drop-down.
    mnuFileAbout = menuBar()->addAction(tr("&About"));
    mnuFileAbout->setObjectName(QStringLiteral("mnuFileAbout"));
}

void frmEditor::connectHandlers() {
    connect(mnuFileLoad, &QAction::triggered, this, &frmEditor::mnuFileLoad_Click);
    connect(mnuFileSave, &QAction::triggered, this, &frmEditor::mnuFileSave_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmEditor::mnuFileExit_Click);
    connect(mnuFileAbout, &QAction::triggered, this, &frmEditor::mnuFileAbout_Click);

    connect(tbsOptions, &TabStrip::tabClicked, this, &frmEditor::tbsOptions_Click);
    connect(chkAilments, &QCheckBox::toggled, this, &frmEditor::chkAilments_Click);
    for (std::size_t row = 0; row < kCharacterBoxes.size(); ++row) {
        Bind(this, characterEdits_[row], kCharacterBoxes[row].box);
        connect(characterEdits_[row], &QLineEdit::textChanged, this,
                [this, row] { characterBox_Change(row); });
    }

    connect(vsItem, &QScrollBar::valueChanged, this, &frmEditor::vsItem_Change);
    connect(cboItem, &QComboBox::currentIndexChanged, this, &frmEditor::cboItem_Click);
    connect(txtAmount, &QLineEdit::textChanged, this, &frmEditor::txtAmount_Change);
    connect(txtCPoints, &QLineEdit::textChanged, this, &frmEditor::txtCPoints_Change);
    connect(txtMoney, &QLineEdit::textChanged, this, &frmEditor::txtMoney_Change);
}

void frmEditor::buildTabOrder() {
    const auto order = EditorTabOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(tabStop(QString::fromLatin1(order[i])),
                             tabStop(QString::fromLatin1(order[i + 1])));
}

QWidget* frmEditor::tabStop(const QString& name) const {
    QWidget* control = findChild<QWidget*>(name);
    Q_ASSERT_X(control != nullptr, "frmEditor", qPrintable(name));
    if (auto* strip = qobject_cast<TabStrip*>(control))
        return strip->bar();
    return control;
}

QFileDialog* frmEditor::OSdlg() {
    if (fileDialog_ == nullptr) {
        fileDialog_ = new QFileDialog(this);
        fileDialog_->setObjectName(QStringLiteral("OSdlg"));
        fileDialog_->setNameFilter(tr("Nesticle States (*.st*)"));
        fileDialog_->setFileMode(QFileDialog::AnyFile); // a typed name that does not exist is created
        fileDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        fileDialog_->setOption(QFileDialog::DontUseNativeDialog);
    }
    return fileDialog_;
}

void frmEditor::returnFromDialog(QWidget* focusBefore) {
    // A completion popup of the file dialog can outlive it and keep the keyboard grabbed.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    activateWindow();
    raise();
    if (focusBefore != nullptr && focusBefore->window() == this && focusBefore->isEnabled())
        focusBefore->setFocus();
}

void frmEditor::mnuFileLoad_Click() {
    QWidget* focusBefore = QApplication::focusWidget();
    QFileDialog* dialog = OSdlg();
    const bool confirmed = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    returnFromDialog(focusBefore);
    if (!confirmed)
        return; // a cancelled choice changes nothing, not even the file that Save writes

    stateFileName_ = dialog->selectedFiles().constFirst();
    vsItem->setValue(kFirstSlot); // the load fills the panel for slot 1, and its handlers store there
    try {
        LoadState(StatePath(stateFileName_), image_, *panel_);
    } catch (const StateFileError& error) {
        QMessageBox::warning(this, tr("Load"),
                             Filled(LoadFailureMessage(error.step()), stateFileName_, error));
        returnFromDialog(focusBefore);
    }
    mnuFileSave->setEnabled(true);
    picOptions->setEnabled(true);
    Frame1->setEnabled(true);
    tbsOptions_Click();
}

void frmEditor::mnuFileSave_Click() {
    QWidget* focusBefore = QApplication::focusWidget();
    try {
        SaveState(StatePath(stateFileName_), image_, *panel_);
    } catch (const StateFileError& error) {
        QMessageBox::warning(this, tr("Save"),
                             Filled(SaveFailureMessage(error.step()), stateFileName_, error));
        returnFromDialog(focusBefore);
    }
}

void frmEditor::mnuFileExit_Click() {
    close();
}

void frmEditor::mnuFileAbout_Click() {
    QWidget* focusBefore = QApplication::focusWidget();
    if (about_ == nullptr)
        about_ = new frmAbout(this);
    about_->exec();
    returnFromDialog(focusBefore);
}

} // namespace vexlorn
