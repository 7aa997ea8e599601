// The interface languages' translations on their own, without the window:
// installing a language's brings its texts, and installing another's takes
// them out again, however often each was installed.
#include "app/language_translators.h"

#include <QCoreApplication>
#include <QTest>

namespace hueloom {

class TestLanguageTranslators : public QObject {
    Q_OBJECT

private slots:
    void eachLanguageBringsItsTextsAndTakesTheOthersOut();
};

namespace {

QString StartButton() {
    return QCoreApplication::translate("hueloom::CMainDialog", "Start");
}

} // namespace

void TestLanguageTranslators::eachLanguageBringsItsTextsAndTakesTheOthersOut() {
    const LanguageInfo& english = kLanguages.front();
    const LanguageInfo& russian = kLanguages.back();
    LanguageTranslators translators;
    QCOMPARE(StartButton(), QStringLiteral("Start"));
    translators.Install(russian);
    QCOMPARE(StartButton(), QString::fromUtf8("Старт"));
    // Twice in a row is still one translation in, which one switch takes out.
    translators.Install(russian);
    translators.Install(english);
    QCOMPARE(StartButton(), QStringLiteral("Start"));
    translators.Install(russian);
    QCOMPARE(StartButton(), QString::fromUtf8("Старт"));
    translators.Install(english);
    QCOMPARE(StartButton(), QStringLiteral("Start"));
}

} // namespace hueloom

QTEST_MAIN(hueloom::TestLanguageTranslators)
#include "test_language_translators.moc"
