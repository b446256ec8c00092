// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files (translations/vexlorn_<language>.ts) as the tests read them: each text of the
// program with its translation, as a translator left it in Qt Linguist.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace vexlorn::testing {

struct TranslatedText {
    QString context;
    QString source;
    QString translation; // for a count, its first form
    QStringList forms;   // a count's forms, one per plural form of the language; else the translation
    QString state;       // the translation's "type": empty when finished, else "unfinished", "vanished", ...
    QString comment;     // what the code tells translators of the text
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
            texts.append({context, {}, {}, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !texts.isEmpty()) {
            texts.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("extracomment") && !texts.isEmpty()) {
            texts.last().comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !texts.isEmpty()) {
            TranslatedText& text = texts.last();
            text.state = xml.attributes().value(QLatin1String("type")).toString();
            QString plain;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == QLatin1String("translation"))) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    text.forms.append(xml.readElementText());
                else if (xml.isCharacters())
                    plain += xml.text();
            }
            if (text.forms.isEmpty())
                text.forms.append(plain);
            text.translation = text.forms.first();
        }
    }
    return xml.hasError() ? QList<TranslatedText>() : texts;
}

} // namespace vexlorn::testing
