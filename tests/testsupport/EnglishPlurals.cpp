#include <QCoreApplication>
#include <QTranslator>

namespace {

// Every test reads English as the program shows it: with English's own plural
// forms ("1 file", "2 files"), which the program loads before any language.
void installEnglishPlurals()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_en.qm")))
        QCoreApplication::installTranslator(english);
    else
        qFatal("The English plural forms are not built: %s", KELVANE_PROGRAM_FOLDER "/translations/kelvane_en.qm");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
