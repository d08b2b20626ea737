/*
 * Puts every message through one registered service and turns the word it gives back into an
 * `Antwort`. The record, list and failed-step forms all end in the three-argument `ZeigeMeldung`,
 * so its replacement of unoffered words holds for them too. The service is held in one
 * process-wide pointer that is read anew for each message.
 */
#include "album/Meldung.h"

#include <algorithm>
#include <cstdio>

#include "platform/Text.h"

namespace album {

namespace {

class StandardMeldungen : public IMeldungsdienst {
public:
    std::string Zeige(const std::string& text, Stil stil, const std::string& titel) override
    {
        std::fprintf(stderr, "%s: %s\n", titel.c_str(), text.c_str());
        return AbbruchAntwort(stil);
    }
};

std::shared_ptr<IMeldungsdienst>& meldungsdienst()
{
    static std::shared_ptr<IMeldungsdienst> d = std::make_shared<StandardMeldungen>();
    return d;
}

}  // namespace

void SetzeMeldungsdienst(std::shared_ptr<IMeldungsdienst> neu)
{
    // The pointer is never left null, which lets `ZeigeMeldung` call through it without a test.
    meldungsdienst() = neu ? std::move(neu) : std::make_shared<StandardMeldungen>();
}

Antwort ZeigeMeldung(const std::string& text, Stil stil, const std::string& titel)
{
    // Lowered first, since the search below compares exactly: "Ja" from a service counts as "ja".
    std::string wort = platform::KleinAscii(meldungsdienst()->Zeige(text, stil, titel));
    const auto knoepfe = KnoepfeFuerStil(stil);
    // Closing the box (or an answer it does not offer) is the style's cancel answer.
    if (std::find(knoepfe.begin(), knoepfe.end(), wort) == knoepfe.end())
        wort = AbbruchAntwort(stil);
    return AntwortFuerWort(wort);
}

Antwort ZeigeMeldung(const Nachricht& nachricht)
{
    return ZeigeMeldung(nachricht.text, nachricht.stil, nachricht.titel);
}

void ZeigeMeldungen(const Nachrichten& nachrichten)
{
    for (const auto& n : nachrichten)
        ZeigeMeldung(n);
}

Antwort FrageNachMeldungen(const Nachrichten& vorher, const Nachricht& frage)
{
    ZeigeMeldungen(vorher);
    return ZeigeMeldung(frage);
}

bool Melde(const Erfolg& erfolg)
{
    if (erfolg.grund())
        ZeigeMeldung(*erfolg.grund());
    return static_cast<bool>(erfolg);
}

}  // namespace album
