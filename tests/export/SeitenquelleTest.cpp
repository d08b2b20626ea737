// Where the export reads a page that is not open: from its file, with its media looked for where
// the album is now.

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "album/Medienorte.h"
#include "export/Seitenquelle.h"

namespace {

using album::kern;

class Seitenquelle : public testhilfe::ExportTest {};

// The album was saved in another folder ("alt", still there with pictures of its own) and opened
// from this one: a closed page's pictures below the old folder are read in this one, and a sound
// that lay elsewhere is found in it by its name.
TEST_F(Seitenquelle, EineGeschlosseneSeiteLiestIhreMedienImHeutigenAlbumordner)
{
    const std::string alt = pfad("alt/");
    for (const std::string& ordner : {alt, mAlbumordner})
        testhilfe::SchreibeBytes(ordner + "meer.jpg", {1, 2, 3});
    testhilfe::SchreibeBytes(mAlbumordner + "wellen.wav", {4, 5});
    album::tSeite strand;
    album::tBildElement b;
    b.Bilddatei = alt + "meer.jpg";
    strand.Bilder.push_back(b);
    strand.Seitenklang = "/anderswo/wellen.wav";
    SeiteAufPlatte("Strand", strand);
    kern().Umzug = album::UmzugVon(alt, kern().AlbumDaten.Albumdatei, mAlbumordner);

    const webexport::Seitenlesung gelesen = webexport::LeseSeite(webexport::OffenesAlbum(), kern().AlbumDaten.Seitenliste[1]);
    ASSERT_EQ(gelesen.art, webexport::Seitenlesung::Art::Gelesen);
    EXPECT_EQ(gelesen.seite->Bilder[1].Bilddatei, mAlbumordner + "meer.jpg");
    EXPECT_EQ(gelesen.seite->Seitenklang, mAlbumordner + "wellen.wav");
}

}  // namespace
