// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files (translations/vexlorn_<language>.ts) as the tests read them: each text of the
// program with its translation, as a translator left it in Qt Linguist.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace vexlorn::testing {

struct TranslatedText {
    QString context;
    QString source;
    QString translation;
    QString state; // the translation's "type": empty when finished, else "unfinished", "vanished", ...
};

inline QString TranslationFile(const QString& language) {
    return QStringLiteral(VEXLORN_TRANSLATIONS_DIR "/vexlorn_%1.ts").arg(language);
}

// Every text of the file, in its order; empty when the file cannot be read.
inline QList<TranslatedText> ReadTranslationFile(const QString& path) {
    QList<TranslatedText> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            texts.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !texts.isEmpty()) {
            texts.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !texts.isEmpty()) {
            texts.last().state = xml.attributes().value(QLatin1String("type")).toString();
            texts.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<TranslatedText>() : texts;
}

} // namespace vexlorn::testing
