// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_text.h"

#include <QCoreApplication>

#include "vexlorn_version.h"

// Where the player's guide is: beside vexlorn.exe in the Windows download; elsewhere the folder that the
// install puts it in, which the build names from its install prefix (about/CMakeLists.txt).
#ifdef _WIN32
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
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Quendra(NES) by:")},
    {""},
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Programming: The Vexlorn authors")},
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Offsets:     Vexlorn team, testers")},
    {""},
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Vexlorn %1, a save state editor"), VEXLORN_VERSION},
    {QT_TRANSLATE_NOOP("vexlorn::frmAbout", "Mail: see the project's tracker")},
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
