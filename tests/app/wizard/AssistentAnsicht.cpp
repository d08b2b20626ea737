// The new-album wizard for looking at under X: the start panel or one of the five steps, with a
// design in the catalogue, three pictures on the first page and a frame colour chosen.
//   assistent_ansicht [deutsch|englisch] [0 start panel | 1 … 5 step]
#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "app/wizard/frmWizzard.h"
#include "support/WarteBis.h"
#include "support/Albumschritte.h"
#include "support/Verlaufsbild.h"

namespace {

// Answers the picture chooser with the prepared pictures and the colour dialog with one colour.
class Wahl : public album::IDialogdienst {
public:
    album::Bildwahl bilder;
    std::optional<int32_t> Farbe(int32_t) override { return 0x2060c0; }
    std::string Datei(const album::DateiAnfrage&) override { return {}; }
    std::optional<album::tSchrift> Schrift(const album::tSchrift&) override { return std::nullopt; }
    album::Bildwahl Bildauswahl(const std::string&, album::Explorermodus) override { return std::exchange(bilder, {}); }
    std::optional<album::Antwort> Ungespeichert(const std::string&) override { return album::Antwort::Nein; }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QTemporaryDir ordner;
    auto& k = album::kern();
    k.Programmpfad = ordner.path().toStdString() + "/";
    k.ProgrammOptionen.Sprache = argc > 1 ? argv[1] : "deutsch";
    const int schritt = argc > 2 ? std::atoi(argv[2]) : 0;
    QDir(ordner.path()).mkpath(QStringLiteral("Vorlagen"));
    (void)testhilfe::Verlaufsbild(ordner.path() + "/Vorlagen", "Sommer.jpg", 400, 270, QColor(250, 210, 80), QColor(30, 120, 200));
    auto wahl = std::make_shared<Wahl>();
    wahl->bilder = {ordner.path().toStdString(),
                    {testhilfe::Verlaufsbild(ordner.path(), "Strand.png", 300, 200, Qt::yellow, Qt::blue),
                     testhilfe::Verlaufsbild(ordner.path(), "Berge.png", 300, 200, Qt::gray, Qt::white),
                     testhilfe::Verlaufsbild(ordner.path(), "Wald.png", 300, 200, Qt::darkGreen, Qt::green)}};
    album::SetzeDialogdienst(wahl);
    (void)testhilfe::NeuesAlbum();

    assistent::frmWizzard fenster({}, schritt == 0);
    if (schritt >= 1) {
        fenster.Command1_Click();
        for (int i = 1; i < schritt; ++i) {
            fenster.cmdWeiter_Click();
            if (i == 2) {
                fenster.cmdBildHinzufuegen_Click();
                (void)testhilfe::WarteBis([&] { return !fenster.Logik().Liest(); });
            }
        }
        if (schritt == 4) {
            fenster.Logik().optBilderRahmen_Click(true);
            fenster.CmdColor_Click();
            fenster.Seiten();
        }
    }
    fenster.show();
    return anwendung.exec();
}
