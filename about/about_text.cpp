// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_text.h"

#include <QCoreApplication>

#include "vexlorn_version.h"

// Where the player's guide is: beside vexlorn.exe in the Windows download, and beside the page in the web
// edition's folder; elsewhere the folder that the install puts it in, which the build names from its
// install prefix (about/CMakeLists.txt).
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
#define VEXLORN_DOCS "guide.md"
#endif

namespace vexlorn {
namespace {

struct AboutLine {
    const char* text;               // in English, marked for translation; empty for a blank line
    const char* argument = nullptr; // what stands for %1 in it: a version or a path stays as it is
};

// A translator may move the names' column of the two credit lines, but keeps it the same for both.
constexpr AboutLine kAboutLines[] = {
    //: Shown: a line of About's text, in a fixed-width face, 245 px wide at 96 dpi (what the window
    //: shows of it). The heading of the credits that follow, who made this editor.
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Quendra(NES) by:")},
    {""},
    //: Shown: a line of About's text, in a fixed-width face, 245 px wide at 96 dpi (what the window
    //: shows of it). A credit; the names' column is the same as the next line's.
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Programming: The Vexlorn authors")},
    //: Shown: a line of About's text, in a fixed-width face, 245 px wide at 96 dpi (what the window
    //: shows of it). A credit (who found where the file keeps each value); its names start in the same column
    //: as the line before.
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Offsets:     Vexlorn team, testers")},
    {""},
    //: Shown: a line of About's text, in a fixed-width face, 245 px wide at 96 dpi (what the window
    //: shows of it). %1 is the version. "Vexlorn" is the program's name and stays.
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Vexlorn %1, a save state editor"), VEXLORN_VERSION},
    //: Shown: a line of About's text, in a fixed-width face, 245 px wide at 96 dpi (what the window
    //: shows of it). Where to write to the authors.
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Mail: see the project's tracker")},
    //: Shown: a line of About's text, in a fixed-width face, 245 px wide at 96 dpi (what the window
    //: shows of it). %1 is where the player's guide is: a path, or a file name beside the program.
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Docs: %1"), VEXLORN_DOCS},
};

} // namespace

QString AboutText() {
    QString text;
    for (const AboutLine& line : kAboutLines) {
        if (*line.text != '\0') {
            const QString shown = QCoreApplication::translate("vexlorn::frmAbout", line.text);
            text += line.argument != nullptr ? shown.arg(QString::fromUtf8(line.argument)) : shown;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace vexlorn
