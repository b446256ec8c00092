// SPDX-License-Identifier: GPL-3.0-or-later
// The languages that the window tests open the editor in, one data row each: English, the editor's
// own, and each of its translations; and the window in the row's language.
#pragma once

#include <QStringList>
#include <QTest>

#include "translations/translations.h"

namespace vexlorn::testing {

// English, then the build's list of translations (VEXLORN_LANGUAGES in CMakeLists.txt).
inline const QStringList kLanguages =
    QStringList{QStringLiteral("en")} + QStringLiteral(VEXLORN_LANGUAGES).split(QLatin1Char(' '));

inline void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// The editor's and Qt's translations for the current row's language, installed while it lives.
class RowLanguage {
  public:
    RowLanguage() {
        QFETCH(QString, language);
        translations_.Install({language});
    }
    bool isEnglish() const { return QTest::currentDataTag() == QLatin1String("en"); }

  private:
    Translations translations_;
};

} // namespace vexlorn::testing
