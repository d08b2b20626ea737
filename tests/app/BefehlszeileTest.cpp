#include "app/Befehlszeile.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace start;
using album::kern;
using Lauf = IStartWerkzeuge::Lauf;

namespace befehlszeiletest {

// Records every run.
class Werkzeuge : public IStartWerkzeuge {
public:
    std::vector<std::string> laeufe;

    Lauf Explorer(const std::string& wort) override { return lauf("explorer " + wort, false); }
    // Answers through the callback before returning, so the whole chain of runs finishes inside
    // the caller's stack. A last picture ends the program, an earlier one lets the evaluation go
    // on to the next word.
    void RoteAugen(const std::string& wort, bool letztes, Weiter weiter) override
    {
        weiter(lauf("redeye " + wort, letztes));
    }
    void Bildbearbeitung(const std::string& wort, bool letztes, Weiter weiter) override
    {
        weiter(lauf("editor " + wort + (letztes ? " show" : ""), letztes));
    }
    void Groessenaenderung(const std::vector<std::string>& worte, bool letztes, Weiter weiter) override
    {
        // Joins the whole batch into one entry, so the log shows which pictures came in a single
        // call: two pictures give "resize A B last".
        std::string was = "resize";
        for (const auto& wort : worte)
            was += " " + wort;
        // Passes false even for the last batch, unlike red-eye and editor, so a resize never ends
        // the program here.
        weiter(lauf(was + (letztes ? " last" : ""), false));
    }

private:
    Lauf lauf(const std::string& was, bool endet)
    {
        laeufe.push_back(was);
        return endet ? Lauf::Beenden : Lauf::Erledigt;
    }
};

class BefehlszeileTest : public testhilfe::AlbumTest {
protected:
    // The words evaluated; these tools end their runs at once, so the answer is there on return.
    bool WerteBefehlszeileAus(const std::vector<std::string>& worte, IStartWerkzeuge& wz)
    {
        // Stays empty until the callback fires, which keeps a missing answer apart from an answer
        // of false.
        std::optional<bool> weiter;
        // The qualifier is needed because this method has the same name and hides the free
        // function.
        start::WerteBefehlszeileAus(worte, wz, [&](bool w) { weiter = w; });
        EXPECT_TRUE(weiter.has_value());
        return weiter.value_or(true);
    }

    void SetUp() override
    {
        AlbumTest::SetUp();
        kern().ProgrammOptionen.Sprache = "deutsch";
        // The blank in the folder and the upper-case ending are deliberate: the tests on quoting,
        // joined pieces and kept letter case rest on them.
        bild = pfad("Urlaub Bilder/Strand.JPG");
        std::filesystem::create_directories(pfad("Urlaub Bilder"));
        // Creates an empty file through a temporary that closes at once. With parentheses instead
        // of braces the line would declare a local variable named bild.
        std::ofstream{bild};
        std::ofstream{pfad("text.txt")};
    }
    std::string bild;
    Werkzeuge werkzeuge;
};

}  // namespace befehlszeiletest

using namespace befehlszeiletest;

TEST_F(BefehlszeileTest, WorteUndRoheZeile)
{
    // No arguments still give one word, the empty one, which the table below uses as its "no
    // command line" case.
    EXPECT_EQ(TeileBefehlszeile({}).worte, std::vector<std::string>{""});
    const auto zeile = TeileBefehlszeile({"/r", bild});
    EXPECT_EQ(zeile.worte, (std::vector<std::string>{"/r", bild}));
    // Only the word with a blank gets quotes in the raw line; "/r" stays bare.
    EXPECT_EQ(zeile.roh, "/r \"" + bild + "\"");
    // An unquoted path with blanks arrives in pieces; together they name the file.
    const auto stuecke = TeileBefehlszeile({pfad("Urlaub"), "Bilder/Strand.JPG"});
    EXPECT_EQ(stuecke.worte, std::vector<std::string>{bild});

    SchreibeBefehlszeile(kern().Programmpfad, zeile.roh);
    const auto bef = testhilfe::LiesBytes(kern().Programmpfad + "bef.txt");
    EXPECT_EQ(std::string(bef.begin(), bef.end()), zeile.roh + "\r\n");
}

TEST_F(BefehlszeileTest, BildworteUndModusworte)
{
    // A ".jpg" in a folder's name is enough to match, while "scan.tif.txt" in the next list shows
    // that ".tif" is not accepted in the middle.
    for (const char* wort : {"a.JPG", "/x/ordner.jpg/text.txt", "/brisoraexplorer", "lied.mid", "b.koala", "scan.TIF",
                             "foto.tiff", "ton.ogg", "lied.flac", "bild.webp", "/a/licht.HDR", "kamera.nef"})
        EXPECT_TRUE(IstBildwort(wort)) << wort;
    for (const char* wort : {"", "/r", "text.txt", "album.apr", "/fotos.iaa/album.apr", "scan.tif.txt"})
        EXPECT_FALSE(IstBildwort(wort)) << wort;
    EXPECT_EQ(ModusAusWort("/R"), "RedEye");
    EXPECT_EQ(ModusAusWort("/g"), "Rezise");
    EXPECT_EQ(ModusAusWort("/b"), "Bildbearbeitung");
    EXPECT_EQ(ModusAusWort("/brisoraexplorer"), "brisoraexplorer");
    EXPECT_EQ(ModusAusWort("/home/rolf/bilder/a.jpg"), "");  // paths contain "/r" and "/b" everywhere
}

TEST_F(BefehlszeileTest, ModiUndIhreLaeufe)
{
    const std::string text = pfad("text.txt");
    const std::string ordner = pfad("Urlaub Bilder");
    struct Fall {
        std::string name;
        std::vector<std::string> worte;
        std::vector<std::string> antworten;
        bool weiter;
        std::vector<std::string> laeufe;
        size_t fragen;
        std::string modusDanach;
    };
    // In "yes, then a picture", "/r" sets RedEye, the text file raises the question, "ja" clears
    // the mode and the picture therefore goes to the explorer. "nein" or a closed box stops at
    // once and leaves the mode set. In "editor, text last" neither picture is the last word, so
    // neither run carries "show".
    for (const Fall& f : std::vector<Fall>{
             {"no command line", {""}, {}, true, {}, 0, ""},
             // The explorer opens at a folder; the tools still want pictures.
             {"explorer at a folder", {"/brisoraexplorer", ordner}, {}, true,
              {"explorer /brisoraexplorer", "explorer " + ordner}, 0, "brisoraexplorer"},
             {"explorer at a missing folder", {"/brisoraexplorer", pfad("fehlt")}, {"nein"}, false,
              {"explorer /brisoraexplorer"}, 1, "brisoraexplorer"},
             {"red-eye with a folder", {"/r", ordner}, {"nein"}, false, {}, 1, "RedEye"},
             {"red-eye with a picture", {"/r", bild}, {}, false, {"redeye " + bild}, 0, "RedEye"},
             {"mode alone, yes", {"/r"}, {"ja"}, true, {}, 1, ""},
             {"mode alone, no", {"/r"}, {"nein"}, false, {}, 1, "RedEye"},
             {"mode alone, closed box", {"/g"}, {""}, false, {}, 1, "Rezise"},
             {"editor, text last", {"/b", bild, bild, text}, {"nein"}, false, {"editor " + bild, "editor " + bild}, 1,
              "Bildbearbeitung"},
             // The resize gets the pictures up to the next other word at once.
             {"resize two", {"/g", bild, bild}, {}, true, {"resize " + bild + " " + bild + " last"}, 0, "Rezise"},
             {"resize, text between", {"/g", bild, bild, text, bild}, {"ja"}, true,
              {"resize " + bild + " " + bild, "explorer " + bild}, 1, ""},
             {"picture alone", {bild}, {}, true, {"explorer " + bild}, 0, ""},
             {"explorer switch", {"/brisoraexplorer"}, {}, true, {"explorer /brisoraexplorer"}, 0, "brisoraexplorer"},
             {"yes, then a picture", {"/r", text, bild}, {"ja"}, true, {"explorer " + bild}, 1, ""},
         }) {
        // All cases share kern(), the recorder and the message object, so each starts from cleared
        // state.
        kern().Startmodus.clear();
        kern().ExplorerGestartet = false;
        kern().ProgrammOptionen.Startdatei.clear();
        werkzeuge.laeufe.clear();
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten.assign(f.antworten.begin(), f.antworten.end());

        EXPECT_EQ(WerteBefehlszeileAus(f.worte, werkzeuge), f.weiter) << f.name;
        EXPECT_EQ(werkzeuge.laeufe, f.laeufe) << f.name;
        EXPECT_EQ(mMeldungen->gezeigt.size(), f.fragen) << f.name;
        EXPECT_EQ(kern().Startmodus, f.modusDanach) << f.name;
        if (f.name == "explorer at a folder") {
            EXPECT_EQ(kern().ProgrammOptionen.Startdatei, ordner);
        }
    }
    // Reads what the table's last case left behind, so a case appended there must also end with
    // the explorer opening this picture.
    EXPECT_EQ(kern().ProgrammOptionen.Startdatei, bild);  // keeps its letter case
    EXPECT_TRUE(kern().ExplorerGestartet);
}

TEST_F(BefehlszeileTest, FrageTexteUndFehlendeWerkzeuge)
{
    mMeldungen->antworten = {"nein"};
    EXPECT_FALSE(WerteBefehlszeileAus({"/r"}, werkzeuge));
    // Stops the test here if no question came, since the next lines index the first message.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Brisora wurde im Modus: RedEye gestartet.\rEs wurde jedoch kein gültiges Bild angegeben.\r"
              "Wollen Sie Brisora normal starten?\r(Nein beendet das Programm)");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Brisora");

    // Switching the language between two evaluations shows that the text is chosen when the
    // question is asked; the mode's name stays the same in both languages.
    kern().ProgrammOptionen.Sprache = "englisch";
    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"nein"};
    EXPECT_FALSE(WerteBefehlszeileAus({"/b"}, werkzeuge));
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Brisora start by mode: Bildbearbeitung \rHowever, no valid picture was indicated.\r"
              "Would you start Brisora regular?\r(No terminate the programm)");
}
