// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace vexlorn {
namespace {

// Where the build puts the editor's compiled translations among the program's resources.
const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kEditorPrefix = QStringLiteral("vexlorn_");
// Where a program that reads no files of the system (the web page) carries Qt's translations.
const QString kQtResourceFolder = QStringLiteral(":/i18n/qt");

bool IsEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           QLocale(language).language() == QLocale::English;
}

} // namespace

QStringList AvailableTranslations() {
    // No name filter: QDir would build a regular expression for it, and start-up would pay for PCRE.
    const QString suffix = QStringLiteral(".qm");
    QStringList names;
    for (const QString& file : QDir(kResourceFolder).entryList(QDir::Files)) {
        if (file.startsWith(kEditorPrefix) && file.endsWith(suffix))
            names << file.sliced(kEditorPrefix.size(), file.size() - kEditorPrefix.size() - suffix.size());
    }
    return names;
}

QString ChooseTranslation(const QStringList& wanted, const QStringList& available) {
    for (const QString& language : wanted) {
        if (IsEnglish(language))
            return {};
        const QLocale locale(language);
        if (locale.language() == QLocale::C)
            continue; // a language that Qt does not know
        for (const QString& name : available) {
            if (QLocale(name).name() == locale.name())
                return name;
        }
        for (const QString& name : available) {
            if (QLocale(name).language() == locale.language())
                return name;
        }
    }
    return {};
}

Translations::~Translations() {
    remove();
}

QString Translations::Install(const QStringList& wanted) {
    remove();
    // English is the texts' own language: nothing to choose among, and nothing to list.
    if (!wanted.isEmpty() && IsEnglish(wanted.constFirst()))
        return {};
    const QString chosen = ChooseTranslation(wanted, AvailableTranslations());
    if (chosen.isEmpty())
        return chosen;
    if (editor_.load(kEditorPrefix + chosen, kResourceFolder))
        QCoreApplication::installTranslator(&editor_);
    const QString qtFile = QStringLiteral("qtbase_") + chosen;
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (qt_.load(qtFile, besideProgram) ||
        qt_.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt_.load(qtFile, kQtResourceFolder))
        QCoreApplication::installTranslator(&qt_);
    return chosen;
}

void Translations::remove() {
    QCoreApplication::removeTranslator(&editor_);
    QCoreApplication::removeTranslator(&qt_);
}

} // namespace vexlorn
