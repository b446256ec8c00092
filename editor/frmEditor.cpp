// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's construction: its controls from the layout table, its menus, its
// handlers and its tab order.
#include "editor/frmEditor.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include "editor/accessible_factory.h"
#include "editor/create_control.h"
#include "editor/desktop_files.h"
#include "editor/editor_controls.h"
#include "editor/editor_layout.h"
#include "editor/keyboard_keeper.h"
#include "editor/spoken_notice.h"
#include "editor/spoken_values.h"
#include "ui/app_icon.h"
#include "ui/twips.h"

namespace vexlorn {

QFont frmEditor::WindowFont() {
    QFont font;
    // Liberation Sans and Arimo share Arial's metrics, so the captions keep the widths they were laid out
    // for.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kWindowFontPoints);
    return font;
}

frmEditor::frmEditor(std::unique_ptr<FileAccess> files, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<EditorControls>()),
      files_(files ? std::move(files) : std::make_unique<DesktopFiles>()),
      commands_(std::make_unique<StateFileCommands>(document_, *files_)) {
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("frmEditor"));
    //: Shown: the main window's title. Quendra is the game and NES its console; the version stays.
    setWindowTitle(tr("Quendra (NES) Save State Editor v1.0"));
#ifndef Q_OS_WASM
    setWindowIcon(AppIcon()); // a page's title bar draws no icon, and decoding its sizes would slow the start
#endif
    setFont(WindowFont());
    // A fixed window: it can be minimised but neither resized nor maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildMenus();
    enableForDocument();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectHandlers();
    document_.SetListener([this] { showDocument(); });
    notice_ = new SpokenNotice(this);
    slotSpoken_ = SpeakChangingValues(*ui_, notice_);
    keyboardKeeper_ = new KeyboardKeeper(this);
    buildTabOrder();
    ui_->tbsOptions->tabBar()->setFocus();
}

frmEditor::~frmEditor() = default;

void frmEditor::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmEditorClient"));
    client->setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
    setCentralWidget(client);

    ControlMap& controls = ui_->byName;
    controls.Add(QStringLiteral("frmEditor"), client); // the container that the table calls the window
    for (const ControlPlace& place : EditorLayout()) {
        QWidget* control = CreateControl(place, controls.Find(QString::fromLatin1(place.container)));
        control->setObjectName(ObjectNameOf(place));
        control->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width),
                             Pixels(place.height));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->adjustSize(); // labels size themselves to their captions
            // A caption that came out wider than its place grows leftwards at its container's edge
            // rather than run under the frame (the credit in the Items frame, with Windows' rounding).
            const int roomRight = label->parentWidget()->width() - label->width();
            if (label->x() > roomRight)
                label->move(std::max(0, roomRight), label->y());
        }
        if (place.accessibleName != nullptr) {
            auto* strip = qobject_cast<QTabWidget*>(control);
            (strip != nullptr ? strip->tabBar() : control)
                ->setAccessibleName(Translated(place.accessibleName));
        }
        controls.Add(control);
    }
    // A label may name a control that the table makes after it. A screen reader speaks a box's
    // label in place of the box's own name, so the label carries that name for it; it still shows
    // its caption.
    for (const ControlPlace& place : EditorLayout()) {
        if (place.buddy == nullptr)
            continue;
        auto* label = controls.Get<QLabel>(qPrintable(ObjectNameOf(place)));
        QWidget* box = controls.Find(QString::fromLatin1(place.buddy));
        label->setBuddy(box);
        if (!box->accessibleName().isEmpty())
            label->setAccessibleName(box->accessibleName());
    }

    ui_->tbsOptions = controls.Get<QTabWidget>("tbsOptions");
    ui_->picOptions = controls.Get<QWidget>("picOptions");
    ui_->Frame1 = controls.Get<QGroupBox>("Frame1");
    for (std::size_t row = 0; row < kCharacterValues.size(); ++row)
        ui_->characterBoxes[row] = controls.Get<QLineEdit>(
            qPrintable(QStringLiteral("txt") + QLatin1String(kCharacterValues[row].name)));
    ui_->txtExp = controls.Get<QLineEdit>("txtExp");
    ui_->chkAilments = controls.Get<QCheckBox>("chkAilments");
    ui_->lblItem = controls.Get<QLabel>("lblItem");
    ui_->cboItem = controls.Get<QComboBox>("cboItem");
    ui_->vsItem = controls.Get<QScrollBar>("vsItem");
    ui_->txtAmount = controls.Get<QLineEdit>("txtAmount");
    ui_->txtMoney = controls.Get<QLineEdit>("txtMoney");
    ui_->txtCPoints = controls.Get<QLineEdit>("txtCPoints");
    ui_->chkJobs = controls.Get<QCheckBox>("chkJobs");
    sizeSlotLabel();

    ui_->txtExp->setEnabled(false); // the experience is shown, never edited
}

void frmEditor::enableForDocument() {
    const bool loaded = document_.HasFile();
    ui_->mnuFileSave->setEnabled(loaded);
    ui_->picOptions->setEnabled(loaded);
    ui_->Frame1->setEnabled(loaded);
}

void frmEditor::showDocument() {
    enableForDocument();
    // Every load and save shows slot 1: moving the scroller shows it, and so does this when the
    // scroller stands there already (its caption then stays as it is until the scroller moves).
    if (ui_->vsItem->value() != kFirstSlot)
        ui_->vsItem->setValue(kFirstSlot);
    else
        showSlotValues();
    document_.BringPartyIntoRange();
    ui_->txtCPoints->setText(QString::number(document_.CPoints()));
    ui_->txtMoney->setText(QString::number(document_.Money()));
    ui_->chkJobs->setChecked(document_.HaveAllJobs());
    fillCharacterPage();
}

void frmEditor::buildMenus() {
    menuBar()->setFont(font());
    //: Shown: the menu bar's one menu; "&" marks its access key (Alt and the letter).
    ui_->mnuFile = menuBar()->addMenu(tr("&File"));
    ui_->mnuFile->setObjectName(QStringLiteral("mnuFile"));
    ui_->mnuFile->setFont(font());

    ui_->mnuFileLoad = ui_->mnuFile->addAction(
        //: Shown: the File menu's command that opens a state file; "&" marks its access key, unlike the other
        //: two.
        tr("&Load"));
    ui_->mnuFileLoad->setObjectName(QStringLiteral("mnuFileLoad"));
    ui_->mnuFileLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    ui_->mnuFileSave = ui_->mnuFile->addAction(
        //: Shown: the File menu's command that writes the values shown into the state file loaded; "&" marks
        //: its access key, unlike the other two.
        tr("&Save"));
    ui_->mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    ui_->mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    ui_->mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));

    ui_->mnuFileExit = ui_->mnuFile->addAction(
        //: Shown: the File menu's command that closes the editor; "&" marks its access key, unlike the other
        //: two.
        tr("&Exit"));
    ui_->mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    // About is a command on the menu bar itself, not a drop-down.
    //: Shown: the menu bar's command that opens the About window (the version and the credits); "&" marks its
    //: access key.
    ui_->mnuFileAbout = menuBar()->addAction(tr("&About"));
    ui_->mnuFileAbout->setObjectName(QStringLiteral("mnuFileAbout"));
}

void frmEditor::connectHandlers() {
    connect(ui_->mnuFileLoad, &QAction::triggered, this, &frmEditor::loadStateFile);
    connect(ui_->mnuFileSave, &QAction::triggered, this, &frmEditor::saveStateFile);
    connect(ui_->mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(ui_->mnuFileAbout, &QAction::triggered, this, &frmEditor::showAbout);

    // Showing a value stores nothing: each control stores on the player's own edit, which the
    // toolkit tells apart from the window filling it.
    connect(ui_->tbsOptions, &QTabWidget::currentChanged, this, &frmEditor::fillCharacterPage);
    connect(ui_->chkAilments, &QCheckBox::clicked, this, &frmEditor::storeAilments);
    for (std::size_t row = 0; row < kCharacterValues.size(); ++row)
        connect(ui_->characterBoxes[row], &QLineEdit::textEdited, this,
                [this, row] { storeCharacterBox(row); });

    connect(ui_->vsItem, &QScrollBar::valueChanged, this, &frmEditor::showSlot);
    connect(ui_->cboItem, &QComboBox::activated, this, &frmEditor::storeSlotItem);
    connect(ui_->txtAmount, &QLineEdit::textEdited, this, &frmEditor::storeSlotAmount);
    connect(ui_->txtCPoints, &QLineEdit::textEdited, this, &frmEditor::storeCPoints);
    connect(ui_->txtMoney, &QLineEdit::textEdited, this, &frmEditor::storeMoney);
    connect(ui_->chkJobs, &QCheckBox::clicked, this, &frmEditor::storeHaveAllJobs);
}

void frmEditor::buildTabOrder() {
    const auto order = EditorTabOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(focusTarget(order[i]), focusTarget(order[i + 1]));
}

QWidget* frmEditor::focusTarget(const char* name) const {
    QWidget* control = ui_->byName.Find(QString::fromLatin1(name));
    if (auto* strip = qobject_cast<QTabWidget*>(control))
        return strip->tabBar(); // a tab strip takes the focus on its tabs
    return control;
}

} // namespace vexlorn
