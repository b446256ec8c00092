// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's page takes from the browser and tells it: the browser's languages, the faces that the
// window is drawn with, the moment the window is first on the screen, and what a screen reader should hear.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vexlorn {

// The browser's languages, the most wanted first (navigator.languages), as QLocale::uiLanguages() names
// languages: "de-DE".
QStringList BrowserLanguages();

// Adds the faces that the page carries (Liberation Sans, which has Arial's widths, and the Japanese glyphs
// of Noto Sans CJK JP that the translations use): the browser gives a page none of the system's faces.
void AddPageFonts();

// Dispatches "vexlorn-painted" on the page's window once `window` has been drawn on the screen for the first
// time; its detail holds the page's clock then (`at`, performance.now()) and the place of the window's inside
// on the page (`window`: {x, y, width, height}, in CSS pixels).
void MarkWhenPainted(QWidget& window);

// Passes each message box and each sentence for screen readers on to the page's live region
// (#vexlorn-said, aria-live), which the browser's screen reader speaks: the window itself is a picture
// that no screen reader can read.
void SpeakThroughPage(QWidget& window);

} // namespace vexlorn
