// A page's read of a picture stands as the judgement of the file it read and of no other: the
// album save and the exports take a kept judgement instead of reading the file again.

#include <atomic>
#include <filesystem>
#include <future>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "album/Elementtags.h"
#include "imaging/Bildurteil.h"
#include "pages/Bildauftrag.h"
#include "pages/Bildlader.h"
#include "support/WarteBis.h"
#include "support/AufArbeiter.h"
#include "Seitenfixture.h"

namespace {

namespace fs = std::filesystem;

// Ends the read hook whatever the test's outcome.
struct Lesehaken {
    explicit Lesehaken(std::function<void(const std::string&, bool)> haken) { imaging::SetzeLesehaken(std::move(haken)); }
    ~Lesehaken() { imaging::SetzeLesehaken({}); }
    Lesehaken(const Lesehaken&) = delete;
    Lesehaken& operator=(const Lesehaken&) = delete;
};

class Leseurteil : public testhilfe::SeitenTest {};

// A picture's name that is a link, switched between the read's two looks at the file: to the
// other file when the read begins, back when it is done. On the plain way and the scaled one, for
// a JPEG decoded reduced and a PNG read whole, the page draws the file it looked at and keeps its
// judgement for that file alone: a text never counts as a whole picture because a photo was read
// in its place, and the photo it read is whole.
TEST_F(Leseurteil, EinGelesenesBildUrteiltNurUeberSeineDatei)
{
    const std::string notiz = pfad("notiz.txt");
    testhilfe::SchreibeBytes(notiz, {'P', 'I', 'N', ' ', '1', '2', '3', '4', '\n'});
    for (const char* endung : {".jpg", ".png"})
        for (const bool skaliert : {false, true})
            for (const bool textZuerst : {true, false}) {
                SCOPED_TRACE(std::string(endung) + (skaliert ? ", skaliert" : ", ganz") + (textZuerst ? ", erst der Text" : ", erst das Foto"));
                imaging::VergissBildurteile();
                const std::string foto = bilddatei(std::string("foto") + endung, 40, 30, Qt::darkBlue);
                const std::string name = pfad(std::string("bild") + endung);
                const auto zeigeAuf = [&](const std::string& ziel) {
                    fs::remove(name);
                    fs::create_symlink(ziel, name);
                };
                const std::string zuerst = textZuerst ? notiz : foto, andere = textZuerst ? foto : notiz;
                zeigeAuf(zuerst);
                int umgestellt = 0;
                seiten::Bildergebnis ergebnis;
                {
                    const Lesehaken haken([&](const std::string& p, bool vorDemLesen) {
                        if (p == name) {
                            zeigeAuf(vorDemLesen ? andere : zuerst);
                            ++umgestellt;
                        }
                    });
                    seiten::Bildauftrag auftrag;
                    auftrag.datei = name;
                    auftrag.skaliert = skaliert;
                    auftrag.breite = auftrag.minBreite = 40;
                    auftrag.hoehe = auftrag.minHoehe = 30;
                    auftrag.T = album::LiesRahmentag("");
                    auftrag.E = album::LiesEffekttag("");
                    ergebnis = testhilfe::AufArbeiter([&] { return seiten::ZeichneBild(auftrag); });
                }
                ASSERT_EQ(umgestellt, 2);
                EXPECT_EQ(ergebnis.ausgang == imaging::Leseausgang::Bild, !textZuerst);
                // Asked under the name, as the album save asks: the name leads where it first did.
                const auto ganz = [&] { return testhilfe::AufArbeiter([&] { return imaging::IstGanzesBild(name); }); };
                EXPECT_EQ(ganz(), !textZuerst);
                zeigeAuf(notiz);
                EXPECT_FALSE(ganz());
                fs::remove(name);
                fs::remove(foto);
            }
}

// An order forgotten while its picture is read (its element loaded anew, the page closed) stops
// inside the decoder, and its read stands as no judgement.
TEST_F(Leseurteil, EinVergessenerAuftragHaeltImDecoder)
{
    const std::string gross = bilddatei("gross.png", 4096, 4096, Qt::darkBlue);
    std::promise<void> begonnen, vergessen;
    std::shared_future<void> losgelassen = vergessen.get_future().share();
    std::atomic<bool> angehalten{false}, geurteilt{false};
    const Lesehaken haken([&](const std::string& p, bool vorDemLesen) {
        if (p != gross)
            return;
        if (!vorDemLesen) {
            geurteilt = true;
            return;
        }
        begonnen.set_value();
        losgelassen.wait();
    });
    seiten::Bildauftrag auftrag;
    auftrag.datei = gross;
    auftrag.umgebung.spur = [&angehalten](const std::string& zeile) {
        if (zeile.find("stopped") != std::string::npos)
            angehalten = true;
    };
    seiten::Bildlader lader;
    bool fertig = false;
    lader.Lade(1, auftrag, [&fertig](seiten::Bildergebnis) { fertig = true; });
    ASSERT_EQ(begonnen.get_future().wait_for(testhilfe::kWartefrist), std::future_status::ready);
    lader.Vergiss(1);
    vergessen.set_value();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return angehalten.load(); }));
    EXPECT_FALSE(fertig);
    EXPECT_FALSE(geurteilt);
}

}  // namespace
