// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in the user's language: its own translation, compiled into the program, and Qt's
// translation of the dialogs and buttons that Qt draws, so that both speak the same language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace vexlorn {

// The languages that the program carries a translation for, by file name: "de", "pt_BR".
QStringList AvailableTranslations();

// The translation for the first of `wanted` (languages as QLocale::uiLanguages() names them, the most
// wanted first) that the editor speaks: one of `available`, or an empty string for English, the
// editor's own language, which wins over every language that comes after it. A language without a
// translation of its own takes one of the same language for another country ("pt-PT" takes "pt_BR").
QString ChooseTranslation(const QStringList& wanted, const QStringList& available);

// Installs into the application, while it lives, the translations for the first of `wanted` that the
// editor speaks: the editor's own and Qt's, which Qt's translations beside the program (in a folder
// "translations", as the Windows download carries them), else in Qt's own folder, else in the program's
// resources (":/i18n/qt", as the web page carries them) provide.
class Translations {
  public:
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations();

    // Returns the translation chosen, empty for English. A second call replaces the first one's choice.
    QString Install(const QStringList& wanted);

  private:
    void remove();

    QTranslator editor_;
    QTranslator qt_;
};

} // namespace vexlorn
