// Following links in play mode: pages by name and by position, the two picture views, and the
// releases and effect clicks that lead there.

#include <filesystem>

#include "Seitenfixture.h"
#include "album/Kern.h"
#include "controls/host/Rueckruf.h"
#include "pages/Elementdialoge.h"
#include "pages/Linkfolge.h"
#include "pages/Seitenbau.h"

using album::Elementart;

namespace {

class Linkfolge : public testhilfe::SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        seiten::seitenbau().OeffneSeite = [this](int position) { geoeffnet.push_back(position); };
        auto& dialoge = seiten::elementdialoge();
        dialoge.Vollbild = [this](const std::string& datei) { gezeigt.push_back("Vollbild " + datei); };
        dialoge.Bildbetrachter = [this](const std::vector<std::string>& fotos, size_t nr) {
            gezeigt.push_back("Betrachter " + fotos.at(nr));
            schritte.push_back(fotos);
        };
        seiten(std::vector<std::string>{"Start", "Reise", "AlbumDirectory", "Ende"});
    }
    void TearDown() override
    {
        seiten::elementdialoge().Zuruecksetzen();
        SeitenTest::TearDown();
    }
    // The album's page list; page 2 is open in slot 1.
    void seiten(const std::vector<std::string>& namen)
    {
        auto& album = album::kern().AlbumDaten;
        album.Seitenliste.assign(1, {});
        for (const auto& name : namen)
            album.Seitenliste.push_back({name, name + ".apg", "", 0});
        album.Seitenanzahl = static_cast<int16_t>(namen.size());
        album.Seitenliste[std::min<size_t>(2, namen.size())].Slot = 1;
    }
    void folge(const std::string& link, Elementart typ = Elementart::Bild) { seiten::FolgeLink(link, typ, 1, 1); }

    std::vector<int> geoeffnet;
    std::vector<std::string> gezeigt;
    std::vector<std::vector<std::string>> schritte;  // what the picture viewer steps through
};

TEST_F(Linkfolge, Seiten)
{
    folge("<vor>");
    folge("<zurück>", Elementart::Text);
    folge("ende");    // letter case ignored
    folge("<inhalt>");
    folge("<Vor>");   // keywords count only as written: a page name, and no page has it
    folge("Nirgends");
    folge("");
    EXPECT_EQ(geoeffnet, (std::vector<int>{3, 1, 4, 3}));
    EXPECT_TRUE(gezeigt.empty());

    // The list is a ring; one page reopens itself; without a contents page nothing opens.
    geoeffnet.clear();
    seiten({"Start", "Ende"});
    folge("<vor>");
    folge("<zurück>");
    seiten::GeheZuSeite("Start", -1);
    folge("<inhalt>");
    seiten({"Einzig"});
    album::kern().AlbumDaten.Seitenliste[1].Slot = 1;
    folge("<vor>");
    folge("<zurück>");
    EXPECT_EQ(geoeffnet, (std::vector<int>{1, 1, 2, 1, 1}));

    // Without a page of either exact name, the contents link opens the page that bears the name of
    // the program's language in any letter case.
    geoeffnet.clear();
    seiten({"Start", "INHALT", "albumdirectory"});
    folge("<inhalt>");
    album::kern().ProgrammOptionen.Sprache = "englisch";
    folge("<inhalt>");
    EXPECT_EQ(geoeffnet, (std::vector<int>{2, 3}));
}

TEST_F(Linkfolge, BilderUndDateien)
{
    const std::string datei = bilddatei("weit.png", 40, 10);
    seite().Bilder.assign(1, {});
    seite().Bilder.push_back(testhilfe::BildElement(datei, 0, 0, 40, 10));
    folge("<vollbild>");
    folge("<vollbild>", Elementart::Text);
    folge(datei);
    folge(datei, Elementart::Text);
    folge(pfad("fehlt.png"));
    folge("C:\\Bilder\\alt.jpg");
    // A folder counts as existing.
    folge(mOrdner);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Betrachter " + datei, "Vollbild " + datei, "Vollbild " + mOrdner}));
    EXPECT_TRUE(geoeffnet.empty());
    // A photo that is not there is named instead of shown, for a file link and for "<vollbild>".
    seite().Bilder.push_back(testhilfe::BildElement(pfad("weg.png"), 0, 0, 40, 10));
    seiten::FolgeLink("<vollbild>", Elementart::Bild, 1, 2);
    std::vector<std::string> texte;
    for (const auto& m : mMeldungen->gezeigt)
        texte.push_back(m.text);
    EXPECT_EQ(texte, (std::vector<std::string>{"Das Bild wurde nicht gefunden:\r\r" + pfad("fehlt.png"),
                                               "Das Bild wurde nicht gefunden:\r\rC:\\Bilder\\alt.jpg",
                                               "Das Bild wurde nicht gefunden:\r\r" + pfad("weg.png")}));
    EXPECT_EQ(gezeigt.size(), 3u);
    // "<vollbild>" on a picture that is gone shows nothing.
    seite().Bilder[1].Frei = -1;
    seiten::FolgeLink("<vollbild>", Elementart::Bild, 1, 1);
    seiten::FolgeLink("<vollbild>", Elementart::Bild, 1, 7);
    EXPECT_EQ(gezeigt.size(), 3u);
}

// "<vollbild>" steps through the page's photos that show themselves whole and are there, in the
// page's order, from the clicked one; pictures with another link, gone or removed are left out.
TEST_F(Linkfolge, DerBildbetrachterSchaltetDurchDieFotosDerSeite)
{
    const auto bild = [&](const std::string& datei, const std::string& link) {
        album::tBildElement b = testhilfe::BildElement(datei, 0, 0, 40, 10);
        b.Link = link;
        seite().Bilder.push_back(b);
    };
    const std::string a = bilddatei("a.png", 4, 3), b = bilddatei("b.png", 4, 3), c = bilddatei("c.png", 4, 3);
    seite().Bilder.assign(1, {});
    bild(a, "<vollbild>");
    bild(b, "Start");         // leads to a page
    bild(c, "<vollbild>");
    bild(pfad("weg.png"), "<vollbild>");  // deleted since
    bild(b, "<vollbild>");
    bild(a, "<vollbild>");
    seite().Bilder.back().Frei = -1;       // removed from the page
    bild(c, "<Vollbild>");                // a page name, as written
    seiten::FolgeLink("<vollbild>", Elementart::Bild, 1, 3);
    seiten::FolgeLink("<vollbild>", Elementart::Bild, 1, 5);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Betrachter " + c, "Betrachter " + b}));
    EXPECT_EQ(schritte, (std::vector<std::vector<std::string>>{{a, c, b}, {a, c, b}}));
    EXPECT_EQ(seiten::VollbildfotosDerSeite(seite(), 5).gezeigt, 2u);
    // One alone.
    seite().Bilder.resize(2);
    EXPECT_EQ(seiten::VollbildfotosDerSeite(seite(), 1).dateien, std::vector<std::string>{a});
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Linkfolge, LoslassenImSpielmodus)
{
    seite().Texte.assign(1, {});
    seite().Texte.push_back(testhilfe::TextElement("Weiter", 10, 10));
    seite().Texte[1].Hyperlink = "<vor>";
    seite().Bilder.assign(1, {});
    seite().Bilder.push_back(testhilfe::BildElement(bilddatei("a.png", 8, 6), 20, 30, 80, 60));
    seite().Bilder[1].Link = "Start";
    ASSERT_TRUE(mFlaeche->LadeLabel1(1));
    // Edit mode selects and follows nothing.
    mFlaeche->Label1_MouseUp(1, 1, 0, 0, 0);
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_EQ(mFlaeche->Auswahlzustand().FokusTyp, Elementart::Text);
    // Play mode follows the links of texts, pictures and the effects that cover pictures.
    mFlaeche->PicWorkspace_Click();
    seiten::seitenbau().Playmodus = album::kWahr;
    mFlaeche->Label1_MouseUp(1, 1, 0, 0, 0);
    mFlaeche->Image1_MouseUp(1, 1, 0, 0, 0);
    EXPECT_FALSE(steuerung::RufeSeite(mFlaeche.get(), QStringLiteral("Rainclick"), QStringLiteral("1")));
    EXPECT_FALSE(steuerung::RufeSeite(mFlaeche.get(), QStringLiteral("lakeclick"), QStringLiteral("1")));
    EXPECT_FALSE(steuerung::RufeSeite(mFlaeche.get(), QStringLiteral("underwaterclick"), QStringLiteral("1")));
    // A number that names no picture follows nothing.
    EXPECT_FALSE(steuerung::RufeSeite(mFlaeche.get(), QStringLiteral("rainclick"), QStringLiteral("9")));
    EXPECT_EQ(geoeffnet, (std::vector<int>{3, 1, 1, 1, 1}));
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());
}

}  // namespace
