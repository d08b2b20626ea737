/*
 * Pins the byte format of the album records and what the codec does with input it cannot store.
 * One test spells out a small page by hand with a byte builder and compares it with what
 * SeiteAlsBytes writes, closing block and checksum included. The others encode with Kodiere and
 * read back with Dekodiere through a Leser, which moves along the bytes, so records must be read
 * in the order they were written. Values past a limit, and counts the data cannot hold, must end
 * in a Codecfehler.
 */
#include "album/Codec.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include "AlbumFixture.h"
#include "album/Albumdatei.h"

using namespace album;

namespace {

// The expected bytes, written out member by member.
struct Bytes {
    std::vector<uint8_t> b;
    // The numbers are copied as they lie in memory, so the expected byte order is that of the
    // machine running the test.
    Bytes& i16(int16_t v) { return roh(&v, 2); }
    Bytes& i32(int32_t v) { return roh(&v, 4); }
    // A text is its length in bytes as a 16-bit number, then the bytes without a terminator. An
    // empty text is therefore two zero bytes, which is why nullen can stand for whole empty
    // records.
    Bytes& str(const std::string& s)
    {
        i16(static_cast<int16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& nullen(size_t n)
    {
        b.insert(b.end(), n, 0);
        return *this;
    }
    // Head of a list: one dimension, the number of entries, the lower bound 0. The count includes
    // the empty entry at index 0, so a page with one picture has liste(2).
    Bytes& liste(int32_t anzahl) { return i16(1).i32(anzahl).i32(0); }
    Bytes& roh(const void* p, size_t n)
    {
        b.insert(b.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
        return *this;
    }
};

// Sizes of empty records, counted by hand from the record layouts.
constexpr size_t kSchrift = 4 + 2 + 4 + 3 * 2;                       // 16
constexpr size_t kBlock = 7 * 4 + 2 + 2 + 7 * 2 + 2 + 2;             // 50
constexpr size_t kBlockMitSchrift = kBlock + kSchrift;                // 66
constexpr size_t kBild = 4 * 2 + 2 + 2 + 2 + 3 * 2 + kBlockMitSchrift;  // 86
constexpr size_t kText = 4 * 2 + 2 + 2 + kSchrift + 2 + kBlockMitSchrift;  // 96
constexpr size_t kSuche = 4 * 2 + 2 + 2 + kSchrift + 2 + kBlock;         // 80
constexpr size_t kPanoBild = 2 + 2 + 5 * 11 * 2 + 2 + 2 + 2 + 4 * 4 + kBlockMitSchrift;  // 202
// An empty panorama still carries all 21 picture records: 20 + 21 * 202 + 68 = 4330 bytes.
constexpr size_t kPanorama = 4 * 2 + 2 + 3 * 2 + 2 + 2 + 21 * kPanoBild + 2 + kBlockMitSchrift;

}  // namespace

TEST(Codec, KleineSeiteHatGenauDieseBytes)
{
    tSeite seite;
    seite.Hintergrundbild = "bg";
    seite.Hintergrundfarbe = 0x01020304;
    seite.Navigation.BildZurueck = "z";
    seite.Navigation.Weiterschaltzeit() = 5;
    tBildElement bild;
    bild.Oben = 1;
    bild.Links = 2;
    bild.Breite = 3;
    bild.Hoehe = 4;
    bild.Bilddatei = "b.jpg";
    bild.Proportional = -1;
    bild.OriginalBreite = 640;
    bild.OriginalHoehe = 480;
    bild.ReihenfolgeNr() = 1;
    bild.RahmenTag() = "r";
    seite.Bilder.push_back(bild);
    seite.Reihenfolge.push_back({1, "bild"});
    seite.Titel = "Tö";

    Bytes e;
    e.str(kKennungSeite).str(kKontakt);
    e.str("bg").i32(0x01020304);
    // After the three texts comes a block of 66 bytes whose first 32-bit member is
    // Weiterschaltzeit: 4 + 24 + 4 + 14 + 4 + 16.
    e.str("z").str("").str("").i32(5).nullen(6 * 4).i16(0).i16(0).nullen(7 * 2).i16(0).i16(0).nullen(kSchrift);
    e.liste(1).nullen(kPanorama);
    e.liste(2).nullen(kBild);
    e.i16(1).i16(2).i16(3).i16(4).str("b.jpg").i16(0).str("").i16(-1).i16(640).i16(480);
    // The same block, here with ReihenfolgeNr as its second 32-bit member. RahmenTag takes the
    // first of the seven 2-byte places, so "r" makes the block one byte longer.
    e.i32(0).i32(1).nullen(5 * 4).i16(0).i16(0).str("r").nullen(6 * 2).i16(0).i16(0).nullen(kSchrift);
    e.liste(1).nullen(kText);
    e.str("");
    // The empty entry 0 takes 6 bytes, a 32-bit number and the length of an empty text.
    e.liste(2).nullen(6).i32(1).str("bild");
    e.liste(1).nullen(kSuche);
    e.str("Tö").str("");
    // Copied before the closing block is added: length and checksum cover everything up to here,
    // but not the block itself.
    const auto koerper = e.b;
    const auto crc = static_cast<uint32_t>(crc32(0, koerper.data(), static_cast<uInt>(koerper.size())));
    e.roh("BRSX", 4).i16(1).i16(0).i32(static_cast<int32_t>(koerper.size())).i32(static_cast<int32_t>(crc));

    EXPECT_EQ(SeiteAlsBytes(seite, KopfFuer(Dateiart::Seite)), e.b);
}

TEST(Codec, JedesMitgliedKommtRohZurueck)
{
    // The codec itself keeps every raw value, also those a file reader resets.
    auto album = testhilfe::VollesAlbum();
    album.Seitenliste[1].Slot = 5;
    album.Geaendert = 1;
    album.Seitenvorlage.Panoramen[1].MaxBild = 99;
    album.Seitenvorlage.Bilder[1].Bilddatei = "C:\\alt\\bild.jpg";

    const auto bytes = Kodiere(album);
    Leser leser(bytes);
    EXPECT_EQ(Dekodiere<tAlbum>(leser), album);
    EXPECT_TRUE(leser.AmEnde());
}

TEST(Codec, ZweiElementeHintereinander)
{
    // Undo snapshots store element records back to back without a header.
    const auto a = testhilfe::TextElement(1);
    const auto b = testhilfe::TextElement(2);
    auto bytes = Kodiere(a);
    const auto zweite = Kodiere(b);
    bytes.insert(bytes.end(), zweite.begin(), zweite.end());

    // No length stands between the records; the second is found only because reading the first
    // stops exactly at its end.
    Leser leser(bytes);
    EXPECT_EQ(Dekodiere<tTextElement>(leser), a);
    EXPECT_EQ(Dekodiere<tTextElement>(leser), b);
    EXPECT_TRUE(leser.AmEnde());
}

TEST(Codec, ZuLangeTexteUndListenWerdenNichtGeschrieben)
{
    tSeite seite;
    // One byte more than a 16-bit length can express.
    seite.Titel = std::string(65536, 'a');
    try {
        (void)Kodiere(seite);
        FAIL() << "string of 65536 bytes was written";
    } catch (const Codecfehler& f) {
        EXPECT_EQ(f.art, Codecfehler::Art::ZuLang);
    }
    // The title is made short again so that the list is the only thing past its limit.
    seite.Titel.clear();
    seite.Reihenfolge.resize(kMaxListeneintraege + 1);
    try {
        (void)Kodiere(seite);
        FAIL() << "list past the element limit was written";
    } catch (const Codecfehler& f) {
        EXPECT_EQ(f.art, Codecfehler::Art::ZuViele);
    }
}

TEST(Codec, FelderMitGrenzenUndNachsichtigesLesen)
{
    tOptionen o;
    o.Hinweis = VbFeld<Flag>::Eindimensional(1, 20, -1);
    // Two dimensions of 2 and 3 elements with the lower bounds 3 and -1, hence six values.
    o.Frei17 = VbFeld<int16_t>{{{2, 3}, {3, -1}}, {1, 2, 3, 4, 5, 6}};
    o.Sprache = "englisch";
    o.RasterZeigen = -1;
    const auto bytes = Kodiere(o);
    {
        Leser leser(bytes);
        EXPECT_EQ(Dekodiere<tOptionen>(leser), o);
    }
    // A short file keeps what it holds; the rest stays empty.
    const std::vector<uint8_t> kurz(bytes.begin(), bytes.begin() + 22);
    Leser leser(kurz, true);
    const auto gelesen = Dekodiere<tOptionen>(leser);
    EXPECT_EQ(gelesen.ScrollEinheitH, o.ScrollEinheitH);
    EXPECT_TRUE(gelesen.Sprache.empty());
    EXPECT_TRUE(gelesen.Hinweis.Dimensionen.empty());

    // Even the lenient reader refuses a count the remaining bytes cannot hold (50 strings in 10
    // bytes) instead of allocating for it, and leaves the array empty.
    Schreiber feld;
    feld.u16(1);
    feld.i32(50);
    feld.i32(0);
    // Fifty strings need at least 100 bytes for their lengths alone; only 10 follow the head.
    feld.bytes.resize(feld.bytes.size() + 10);
    Leser nachsichtig(feld.bytes, true);
    VbFeld<std::string> texte;
    EXPECT_THROW(nachsichtig(texte), Codecfehler);
    EXPECT_TRUE(texte.Werte.empty());
}
