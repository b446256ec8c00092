#include "about/frmAbout.h"

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>

#include "about/about_text.h"

namespace vexlorn {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) {
    return twips / kTwipsPerPixel;
}

// "Courier New" 8.25 point bold, or the closest fixed-pitch face.
QFont AboutFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

} // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quendra (NES) Editor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Pixels(3795), Pixels(1995));

    txtAbout = new QPlainTextEdit(this);
    txtAbout->setObjectName(QStringLiteral("txtAbout"));
    // Larger than the window on purpose: the window's edge cuts off its right and bottom border.
    txtAbout->setGeometry(Pixels(120), Pixels(120), Pixels(4935), Pixels(2655));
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
    txtAbout->setPlainText(
        QString::fromLatin1(kAboutText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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
