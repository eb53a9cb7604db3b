#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The translator for `name` in `folder`, installed; null when there is none for `locale`.
QTranslator* Install(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}
} // namespace

std::vector<QTranslator*> InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    // LANG=C means the program's own texts, whatever LANGUAGE lists (as gettext has it).
    if (locale.language() == QLocale::C)
        return {};
    // Compiled in, so the program finds them wherever it is run from.
    QTranslator* own = Install(app, locale, QStringLiteral("tidewell"), QStringLiteral(":/i18n"));
    if (!own)
        return {};
    // Qt's own texts only in a language the program speaks too: otherwise a window, or the
    // help, would be half English and half another language.
    QTranslator* qt = Install(app, QLocale(own->language()), QStringLiteral("qtbase"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return qt ? std::vector<QTranslator*>{own, qt} : std::vector<QTranslator*>{own};
}
