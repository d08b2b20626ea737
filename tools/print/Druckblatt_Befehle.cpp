// The sheet's commands that change pictures as a whole: the quarter turn of the current picture
// and the borderless layout of all of them.

#include <algorithm>
#include <memory>
#include <utility>

#include "album/Albumladeumgebung.h"
#include "album/Kern.h"
#include "platform/Zahlen.h"
#include "tools/print/Druckblatt.h"
#include "tools/print/Vollbildladen.h"

namespace druck {

void Druckblatt::cmdDrehen_Click(std::function<void(album::Erfolg)> danach)
{
    if (DrehenLaeuft || DruckLaeuft || AktBild < 1) {
        danach({});
        return;
    }
    // Another picture may become current while the turn works: every result belongs to the
    // picture the turn started on.
    const int32_t i = AktBild;
    DrehenLaeuft = true;
    if (Anzeigen)
        Anzeigen();
    // Read, turned and reduced beside the window; a read the user stopped turns nothing.
    const bool drehen = !BildGedreht[i];
    auto g = std::make_shared<GelesenesBild>();
    album::LiesNebenher(
        [g, drehen, pfad = BildDateien[i]](const platform::Ladeumgebung& umgebung, album::Fortgang&) {
            if (!(g->gelesen = LadeVollbild(*g->bild, pfad, umgebung)))
                return;
            // Always turned from the file: a second turn shows the picture as loaded again.
            if (drehen) {
                auto gedreht = std::make_shared<imaging::cDIBSection>();
                int32_t fortschritt = 0;
                g->bild->effectBildDrehen90power(1, *gedreht, fortschritt);
                g->bild = std::move(gedreht);
            }
            g->breite = static_cast<float>(g->bild->Width());
            g->hoehe = static_cast<float>(g->bild->Height());
            MacheVorschaukopie(*g->bild);
        },
        [this, g, i, drehen, lebt = std::weak_ptr<int>(mLeben), danach = std::move(danach)](bool fertig) {
            if (lebt.expired())
                return;
            DrehenLaeuft = false;
            if (!fertig) {
                danach({});
                return;
            }
            if (!g->gelesen) {
                danach(album::Nachricht{album::Text("Das Bild kann nicht mehr gelesen werden und wird nicht gedreht:",
                                                    "The picture can no longer be read and is not rotated:") +
                                            std::string("\r\n") + BildDateien[i],
                                        album::Stil::Ausrufezeichen, album::Text("Drucken", "Printing")});
                return;
            }
            BildGedreht[i] = drehen;
            const double breite = platform::RundeHalbGerade(Image1[i].Width);
            const double hoehe = platform::RundeHalbGerade(Image1[i].Height);
            OrgBreite[i] = g->breite;
            OrgHoehe[i] = g->hoehe;
            Vorschaubild[i] = std::move(g->bild);
            Image1[i].Width = hoehe;
            Image1[i].Height = breite;
            PosBreite[i] = static_cast<float>(hoehe);
            PosHoehe[i] = static_cast<float>(breite);
            Image1_Click(AktBild);
            danach({});
        });
}

void Druckblatt::cmdRandlos_Click()
{
    if (Anzahl() < 1)
        return;
    const double F = shpSeitenrahmen.Width, L0 = shpSeitenrahmen.Left, T0 = shpSeitenrahmen.Top;
    // One scale for all, in single precision: picture 1 comes out slightly narrower than the frame.
    const float k = 4.0f / (4.0f * OrgBreite[1] / static_cast<float>(F) + 2.0f);
    double x = L0 - 0.1, y = T0 - 0.1, unten = y;
    for (int32_t i = 1; i <= Anzahl(); ++i) {
        Rahmen& r = Image1[i];
        Image1Visible[i] = true;
        r.Width = OrgBreite[i] * k;
        r.Height = OrgHoehe[i] * k;
        if (L0 + F + 0.1 < x + r.Width) {
            x = L0 - 0.1;
            y = unten - 0.1;
        }
        r.Left = x;
        r.Top = y;
        unten = std::max(unten, y + r.Height);
        x += r.Width - 0.1;
    }
    for (int32_t i = 1; i <= Anzahl(); ++i)
        speichereVonRahmen(i);
    Image1_Click(1);
    cmdZentrieren_Click();
    ZeichneVorschau();
}

}  // namespace druck
