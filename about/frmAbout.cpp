// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/frmAbout.h"

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>

#include "about/about_layout.h"
#include "about/about_text.h"
#include "ui/app_icon.h"
#include "ui/twips.h"

namespace vexlorn {
namespace {

// "Courier New" bold at the windows' point size, or the closest fixed-pitch face.
QFont AboutFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kWindowFontPoints);
    font.setBold(true);
    return font;
}

} // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    //: Shown: the About window's title.
    setWindowTitle(tr("About Quendra (NES) Editor"));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Pixels(kAboutLayout.width), Pixels(kAboutLayout.height));

    auto* txtAbout = new QPlainTextEdit(this);
    txtAbout->setObjectName(QStringLiteral("txtAbout"));
    txtAbout->setGeometry(Pixels(kAboutLayout.textLeft), Pixels(kAboutLayout.textTop),
                          Pixels(kAboutLayout.textWidth), Pixels(kAboutLayout.textHeight));
    //: Spoken only: what a screen reader calls About's text, the credits and the version.
    txtAbout->setAccessibleName(tr("Credits"));
    txtAbout->setReadOnly(true); // locked: it can be selected and copied, never changed
    txtAbout->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAbout->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAbout->setFont(AboutFont());
    QPalette colours = txtAbout->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    txtAbout->setPalette(colours);
    txtAbout->setPlainText(AboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on its owner every time it opens, whatever frame the window manager gives it.
    if (const QWidget* owner = parentWidget()) {
        const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
        move(owner->geometry().center() - rect().center() - frameOffset);
    }
}

} // namespace vexlorn
