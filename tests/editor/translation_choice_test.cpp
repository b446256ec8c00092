// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the editor speaks: the first of the user's languages that it has a translation for,
// English where English or the C locale comes first; and what installing that translation changes.
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include "language_rows.h"
#include "translations/translations.h"

using namespace vexlorn;
using vexlorn::testing::kLanguages;

class TranslationChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void theProgramCarriesEveryTranslationOfTheBuild() {
        QStringList available = AvailableTranslations();
        available.sort();
        QStringList built = kLanguages.mid(1);
        built.sort();
        QCOMPARE(available, built);
    }

    // The lists as QLocale::system().uiLanguages() gives them.
    void choosesTheFirstLanguageItSpeaks_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German desktop") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("POSIX locale") << QStringList{"POSIX"} << "";
        QTest::newRow("no language at all") << QStringList{} << "";
        QTest::newRow("English before German") << QStringList{"en-US", "en-Latn-US", "en", "de"} << "";
        QTest::newRow("German before English") << QStringList{"de", "en-GB"} << "de";
        QTest::newRow("French in Canada") << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << "fr";
        QTest::newRow("Spanish in Latin America") << QStringList{"es-419"} << "es";
        QTest::newRow("Italian in Switzerland") << QStringList{"it-CH"} << "it";
        QTest::newRow("Portuguese in Brazil") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
        QTest::newRow("Portuguese in Portugal") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "pt_BR";
        QTest::newRow("Japanese") << QStringList{"ja", "ja-Jpan-JP", "ja-JP"} << "ja";
        QTest::newRow("Dutch, then Japanese") << QStringList{"nl-NL", "nl", "ja"} << "ja";
        QTest::newRow("Dutch alone") << QStringList{"nl-NL", "nl"} << "";
        QTest::newRow("a tag Qt does not know, then French") << QStringList{"qq-QQ", "fr"} << "fr";
    }
    void choosesTheFirstLanguageItSpeaks() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseTranslation(wanted, {"de", "es", "fr", "it", "ja", "pt_BR"}), chosen);
    }

    // The editor's texts and Qt's buttons change together, and back again.
    void installsTheEditorsAndQtsTranslations_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de"
                            << "&Datei"
                            << "Abbrechen";
        QTest::newRow("fr") << "fr"
                            << "&Fichier"
                            << "Annuler";
        QTest::newRow("es") << "es"
                            << "&Archivo"
                            << "Cancelar";
        QTest::newRow("pt_BR") << "pt-BR"
                               << "&Arquivo"
                               << "Cancelar";
        QTest::newRow("it") << "it"
                            << "&File"
                            << "Annulla";
        QTest::newRow("ja") << "ja"
                            << "ファイル(&F)"
                            << "キャンセル";
        QTest::newRow("English") << "en-US"
                                 << "&File"
                                 << "Cancel";
    }
    void installsTheEditorsAndQtsTranslations() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, cancel);
        Translations translations;
        translations.Install({language});
        QCOMPARE(QCoreApplication::translate("vexlorn::frmEditor", "&File"), file);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        translations.Install({QStringLiteral("C")});
        QCOMPARE(QCoreApplication::translate("vexlorn::frmEditor", "&File"), QStringLiteral("&File"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_GUILESS_MAIN(TranslationChoiceTest)
#include "translation_choice_test.moc"
