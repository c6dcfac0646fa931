// Loading Qt's Japanese translations.
#include "ui/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zeb {

QTranslator* installQtJapanese() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qtbase holds every text of the widgets the editor uses; the Japanese locale is asked for
    // whatever the desktop's own language is, since every other text of the editor is Japanese.
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace zeb
