/*
 * Switches Qt's German translator in or out, with the held pointer as the only record of which
 * state applies.
 */
#include "app/fenster/QtSprache.h"

#include "platform/Sprachwort.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace hauptfenster {

void SetzeQtSprache(const std::string& sprache)
{
    static std::unique_ptr<QTranslator> deutsch;
    const bool englisch = platform::IstEnglisch(sprache);
    // Nothing to do: English with no translator held, or German with one already installed.
    if (englisch == !deutsch)
        return;
    if (englisch) {
        QCoreApplication::removeTranslator(deutsch.get());
        deutsch.reset();
        return;
    }
    auto uebersetzung = std::make_unique<QTranslator>();
    // A failed load leaves `deutsch` empty, so the next German call tries again.
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // Qt does not take ownership, so the static pointer must keep the translator alive.
    QCoreApplication::installTranslator(uebersetzung.get());
    deutsch = std::move(uebersetzung);
}

}  // namespace hauptfenster
