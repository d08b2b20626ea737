/*
 * Replaces the page window with a wrapping rule that needs no fonts and logs each request, and
 * creates texts directly in page 1's record along with the label entry and place that the model
 * will ask for.
 */
#include "Textmodellfixture.h"

#include "album/Elementslots.h"
#include "album/Kern.h"

namespace testhilfe {

std::string Probetextseite::Umbreche(int16_t nr, int16_t breite, int16_t hoehe, const std::string& text, bool imWort) const
{
    umbrueche.push_back({nr, breite, hoehe, text, imWort});
    std::string umbrochen;
    for (const char c : text)
        umbrochen += c == ' ' ? std::string("\r\n") : std::string(1, c);
    return umbrochen;
}

void TextmodellTest::SetUp()
{
    DialogAlbumTest::SetUp();
    // Page 1 is addressed by its index, so the table needs two entries before text() or record()
    // runs.
    album::kern().SeitenDaten.resize(2);
}

int16_t TextmodellTest::text(const std::string& inhalt, int16_t x, int16_t y)
{
    const int16_t nr = album::NeuesTextElement(album::kern().SeitenDaten[1]);
    album::tTextElement& t = record(nr);
    t = album::tTextElement{};
    t.Links = x;
    t.Oben = y;
    t.Breite = 100;
    t.Hoehe = 20;
    t.Groessenmodus() = 1;
    t.Eingabetext = inhalt;
    t.Anzeigetext() = inhalt;
    mSeite.labels.insert(nr);
    mSeite.lage[nr] = {x, y};
    return nr;
}

album::tTextElement& TextmodellTest::record(int16_t nr) const
{
    return album::kern().SeitenDaten[1].Texte[static_cast<size_t>(nr)];
}

}  // namespace testhilfe
