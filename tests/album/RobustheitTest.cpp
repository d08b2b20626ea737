// Damaged files never crash a reader and never count as good.

#include <random>

#include <gtest/gtest.h>

#include "AlbumFixture.h"
#include "album/Albumdatei.h"
#include "album/Codec.h"

using namespace album;

namespace {

// A small valid page file, used as the starting point for damage. Its contents must stay short
// because one test reads it once for each possible length.
std::vector<uint8_t> beispielSeite()
{
    auto seite = testhilfe::VolleSeite(3);
    seite.Beschreibung = "kurz";  // keeps the truncation loop quick
    seite.Panoramen.resize(2);
    return SeiteAlsBytes(seite, KopfFuer(Dateiart::Seite));
}

// An album file with one page entry and one text in its page template, so that damage can also hit
// nested lists.
std::vector<uint8_t> beispielAlbum()
{
    tAlbum album;
    album.Albumname = "A";
    album.Seitenliste.push_back({"Seite1", "Seite1.apg", "/a/", 0});
    album.Seitenanzahl = 1;
    album.Seitenvorlage.Texte.push_back(testhilfe::TextElement(1));
    return AlbumAlsBytes(album, KopfFuer(Dateiart::Album));
}

// Tries each proper prefix of a valid file, from no bytes up to one byte short; the full length is
// left out because it must read well. The reader is a template parameter since LeseSeite and
// LeseAlbum need only share a result that tests as a bool and carries fehler.art.
template <class Lies>
void jedeKuerzungIstBeschaedigt(const std::vector<uint8_t>& datei, Lies lies)
{
    for (size_t laenge = 0; laenge < datei.size(); ++laenge) {
        const auto ergebnis = lies(std::span(datei.data(), laenge));
        ASSERT_FALSE(ergebnis) << "length " << laenge;
        ASSERT_EQ(ergebnis.fehler.art, Lesefehler::Art::Beschaedigt) << "length " << laenge;
    }
}

}  // namespace

TEST(Robustheit, JedeKuerzungWirdErkannt)
{
    jedeKuerzungIstBeschaedigt(beispielSeite(), LeseSeite);
    jedeKuerzungIstBeschaedigt(beispielAlbum(), LeseAlbum);
}

TEST(Robustheit, GekippteBitsWerdenErkannt)
{
    const auto datei = beispielSeite();
    // A fixed seed gives the same sequence in each run, so a reported bit can be reproduced.
    std::mt19937 zufall(42);
    for (int runde = 0; runde < 3000; ++runde) {
        // Starts from the intact file each round, so exactly one bit differs. Bit 19, for example,
        // lies in byte 2 and is flipped with the mask 8.
        auto kaputt = datei;
        const size_t bit = zufall() % (kaputt.size() * 8);
        kaputt[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        const auto ergebnis = LeseSeite(kaputt);
        ASSERT_FALSE(ergebnis) << "bit " << bit;
        const auto art = ergebnis.fehler.art;
        // A flip in the trailer's version field reads as a newer version.
        ASSERT_TRUE(art == Lesefehler::Art::Beschaedigt || art == Lesefehler::Art::NeuereVersion) << "bit " << bit;
    }
}

TEST(Robustheit, VeraenderterInhaltMitPassenderPruefsumme)
{
    // What the checksum cannot catch, the decoder must survive: change body bytes and seal the
    // file again, then the reader either reads a page or reports damage.
    const auto datei = beispielAlbum();
    // The body without its trailer; MitTrailer appends a matching one after the changes, so the
    // damage gets past the checksum to the decoder.
    const std::vector<uint8_t> koerper(datei.begin(), datei.end() - kTrailerBytes);
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 3000; ++runde) {
        auto kaputt = koerper;
        // One to four writes, three in round 6 for example. They may hit the same place or write
        // the value already there, so a successful read is a valid outcome and only the kind of a
        // failure is checked.
        for (int i = 0; i < 1 + runde % 4; ++i)
            kaputt[zufall() % kaputt.size()] = static_cast<uint8_t>(zufall());
        const auto ergebnis = LeseAlbum(MitTrailer(kaputt));
        if (!ergebnis) {
            ASSERT_TRUE(ergebnis.fehler.art == Lesefehler::Art::Beschaedigt
                        || ergebnis.fehler.art == Lesefehler::Art::Fremd);
        }
    }
}

TEST(Robustheit, RiesigeAnzahlWirdOhneAllokationAbgelehnt)
{
    // The largest int32_t, a negative count, one just above 32768, and 2, which is plausible in
    // itself but has no element bytes behind it.
    for (const int32_t anzahl : {int32_t{0x7FFFFFFF}, int32_t{-1}, int32_t{32769}, int32_t{2}}) {
        // The fields are written in the order the reader expects them, up to the list's count, so
        // that the count is the first thing wrong with the file.
        Schreiber s;
        tKopfdaten kopf = KopfFuer(Dateiart::Seite);
        s(kopf);
        std::string leer;
        int32_t farbe = 0;
        tNavigation navigation;
        s(leer);
        s(farbe);
        s(navigation);
        s.u16(1);  // the panorama list claims `anzahl` elements the file does not hold
        s.i32(anzahl);
        s.i32(0);
        // The trailer has to match, otherwise the refusal would say nothing about the count.
        const auto ergebnis = LeseSeite(MitTrailer(s.bytes));
        ASSERT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.fehler.art, Lesefehler::Art::Beschaedigt) << anzahl;
    }
}

TEST(Robustheit, FremdeUndZufaelligeBytes)
{
    std::mt19937 zufall(1);
    for (int runde = 0; runde < 200; ++runde) {
        // Lengths run from 0 to 299, so an empty buffer is possible. Only the refusal is checked,
        // not its kind.
        std::vector<uint8_t> bytes(zufall() % 300);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(zufall());
        EXPECT_FALSE(LeseAlbum(bytes));
        EXPECT_FALSE(LeseSeite(bytes));
    }
}
