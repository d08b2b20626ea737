#include "tools/editor/RedEYe.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "album/Bildgrenze.h"
#include "album/Albumladeumgebung.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/ToPicture.h"
#include "platform/Dateien.h"
#include "tools/editor/RotAuge.h"

namespace editor {

namespace {

// `nach` becomes a copy of `von` (size and pixels).
void kopiereBildlage(const imaging::cDIBSection& von, imaging::cDIBSection& nach)
{
    if (!von.hdc()) {
        nach.ClearUp();
        return;
    }
    if (nach.CreateForOverwrite(von.Width(), von.Height()))
        von.PaintPicture(nach.hdc());
}

// `nach` shows the pixels of `von` without a copy: what is drawn into either changes both, so a
// change takes its own copy first (`eigene`).
void teile(const imaging::cDIBSection& von, imaging::cDIBSection& nach)
{
    if (!von.hdc()) {
        nach.ClearUp();
        return;
    }
    nach.TeileMitPicture(imaging::PictureFromBitmap(von.hdc()->Gewaehlt()));
}

bool geteilt(const imaging::cDIBSection& a, const imaging::cDIBSection& b)
{
    return a.hdc() && b.hdc() && a.m_lPtr() == b.m_lPtr();
}

int32_t gerundet(double wert)
{
    return static_cast<int32_t>(std::nearbyint(wert));
}

// A bar's value after a step by `delta`; a value outside 0..max drops the step.
void rolle(Rollbalken& balken, double delta, void (RedEYe::*aenderung)(int32_t), RedEYe& m)
{
    if (!balken.enabled)
        return;
    const double neu = std::nearbyint(balken.value + delta);
    if (neu >= 0 && neu <= balken.max)
        (m.*aenderung)(static_cast<int32_t>(neu));
}

}  // namespace

void RedEYe::Lade(const std::string& pfad, std::function<void(album::Ergebnis<bool>)> danach)
{
    struct Gelesen {
        std::unique_ptr<imaging::cDIBSection> bild = std::make_unique<imaging::cDIBSection>();
        imaging::Bildmetadaten metadaten;
        std::optional<platform::Bildgroesse> zuGross;  // a picture beyond the pixel limit, of this size
    };
    auto gelesen = std::make_shared<Gelesen>();
    album::LiesNebenher(
        [gelesen, pfad](const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang) {
            imaging::Leseergebnis bild = imaging::LadeFoto(pfad, umgebung);
            gelesen->bild->CreateFromPicture(bild.bild);
            if (gelesen->bild->hdc() && !fortgang.Angehalten())
                gelesen->metadaten = std::move(bild.metadaten);
            else if (bild.ausgang == imaging::Leseausgang::ZuGross)
                gelesen->zuGross = bild.groesse;
        },
        [this, gelesen, pfad, danach = std::move(danach)](bool fertig) {
            // A read the user stopped opens nothing.
            if (!fertig) {
                danach({false, {}});
                return;
            }
            if (!gelesen->bild->hdc()) {
                const std::string grund = gelesen->zuGross
                                              ? album::ZuGrossesBild(*gelesen->zuGross) + "\r"
                                              : album::Text("Das Bild konnte nicht gelesen werden: ", "The picture could not be read: ");
                danach({false, {{grund + pfad, album::Stil::Stopp, album::Text("Fehler", "Error")}}});
                return;
            }
            mBild = std::move(gelesen->bild);
            // The drawing is the picture read until the first correction.
            teile(*mBild, mZeichnung);
            mMetadaten = std::move(gelesen->metadaten);
            Tag = pfad;
            danach({true, {}});
        });
}

void RedEYe::UppdateScroll(int32_t rahmenInnenBreite, int32_t rahmenInnenHoehe, int32_t rahmenBreite,
                                  int32_t rahmenHoehe)
{
    mRahmenInnenBreite = rahmenInnenBreite;
    mRahmenInnenHoehe = rahmenInnenHoehe;
    const int32_t b = Breite(), h = Hoehe();
    HScroll1.enabled = b > rahmenInnenBreite;
    VScroll1.enabled = h > rahmenInnenHoehe;
    VScroll1.max = h - rahmenInnenHoehe;
    HScroll1.max = b - rahmenInnenBreite;
    for (Rollbalken* balken : {&VScroll1, &HScroll1})
        balken->largeChange = static_cast<int32_t>(std::floor(std::abs(balken->max / 10.0))) + 1;
    if (!HScroll1.enabled)
        bildLeft = gerundet(rahmenBreite / 2.0 - b / 2.0);
    if (!VScroll1.enabled)
        bildTop = gerundet(rahmenHoehe / 2.0 - h / 2.0);
    HScroll1.value = VScroll1.value = 0;
    Command35_Click();
}

void RedEYe::Command35_Click()
{
    if (HScroll1.enabled)
        HScroll1_Change(gerundet(HScroll1.max / 2.0));
    if (VScroll1.enabled)
        VScroll1_Change(gerundet(VScroll1.max / 2.0));
}

void RedEYe::HScroll1_Change(int32_t wert)
{
    HScroll1.value = wert;
    bildLeft = -wert;
}

void RedEYe::VScroll1_Change(int32_t wert)
{
    VScroll1.value = wert;
    bildTop = -wert;
}

void RedEYe::cmdKlickmethode_Click()
{
    klickPanel = true;
    Shape3.visible = false;
}

void RedEYe::cmdAuswahlmethode_Click()
{
    klickPanel = false;
}

void RedEYe::Command4_Click()
{
    LassoModus = !LassoModus;
    Shape3.visible = LassoModus;
}

void RedEYe::Command8_Click()
{
    if (!Command8Moeglich())
        return;
    kopiereBildlage(mSchnappschuss, mZeichnung);
    const Auswahlwerte werte{hred, hother, hbright, Check2};
    RedEyeRemoval(mZeichnung, Shape3.left, Shape3.top, Shape3.left + Shape3.width, Shape3.top + Shape3.height, werte);
    LassoModus = false;
}

void RedEYe::cmdOriginal_Click()
{
    teile(*mBild, mZeichnung);
}

void RedEYe::Picture1_MouseDown(uint8_t taste, float x, float y)
{
    MausGedrueckt = true;
    KlickX = x;
    KlickY = y;
    if (taste == Links && LassoModus) {
        LassoModus = false;
        kopiereBildlage(mZeichnung, mSchnappschuss);
        mSchnappschussDa = mSchnappschuss.hdc() != nullptr;
    }
}

void RedEYe::Picture1_MouseMove(uint8_t tasten, float x, float y)
{
    if (LassoModus) {
        if (tasten != Rechts) {
            Shape3.left = gerundet(x);
            Shape3.top = gerundet(y);
        } else {
            const int32_t b = gerundet(x - Shape3.left), h = gerundet(y - Shape3.top);
            if (b >= 0)
                Shape3.width = b;
            if (h >= 0)
                Shape3.height = h;
        }
        return;
    }
    if (!MausGedrueckt)
        return;
    rolle(HScroll1, double{KlickX} - x, &RedEYe::HScroll1_Change, *this);
    rolle(VScroll1, double{KlickY} - y, &RedEYe::VScroll1_Change, *this);
}

void RedEYe::Picture1_DblClick()
{
    const int32_t x0 = gerundet(KlickX), y0 = gerundet(KlickY);
    AugeX[AugeIndex] = x0;
    AugeY[AugeIndex] = y0;
    AugeIndex = AugeIndex >= 1 ? 0 : AugeIndex + 1;
    // The correction draws into a drawing of its own, never into the committed picture.
    if (geteilt(mZeichnung, *mBild))
        kopiereBildlage(*mBild, mZeichnung);
    KlickKorrektur(mZeichnung, x0, y0, HScrRottolleranz, HScrSuchweite);
}

void RedEYe::HScrRottolleranz_Change()
{
    cmdOriginal_Click();
    for (int32_t slot = 0; slot < 2; ++slot) {
        if (AugeX[slot] + AugeY[slot] == 0)
            continue;
        KlickX = static_cast<float>(AugeX[slot]);
        KlickY = static_cast<float>(AugeY[slot]);
        AugeIndex = slot;
        Picture1_DblClick();
    }
}

void RedEYe::speichere(const std::string& pfad, const std::string& datei, std::function<void(album::Ergebnis<bool>)> danach)
{
    if (pfad.empty()) {
        danach({false, {}});
        return;
    }
    auto geschrieben = std::make_shared<bool>(false);
    album::Nebenher(
        album::Text("Das Bild wird gespeichert ...", "Saving the picture ..."),
        // The committed picture is read as it is; a correction meanwhile draws into a copy.
        [bild = mBild, metadaten = mMetadaten, datei, geschrieben](album::Fortgang&) {
            *geschrieben = imaging::SpeichereDIBMit(*bild, datei, 90, metadaten);
        },
        [geschrieben, pfad, danach = std::move(danach)](const album::Ausgang& ausgang) {
            if (ausgang.fehler)
                std::rethrow_exception(ausgang.fehler);
            // A save the user stopped leaves the file as it was, without a message.
            if (*geschrieben || !ausgang.vollendet) {
                danach({*geschrieben, {}});
                return;
            }
            danach({false,
                    {{album::Text("Fehler beim Schreiben der Datei: ", "Error while writing the file: ") + pfad,
                      album::Stil::Stopp, album::Text("Fehler", "Error")}}});
        });
}

void RedEYe::uebernimm()
{
    // The drawing's pixels become the committed picture without a copy, and the drawing shows it:
    // the next correction draws into a copy of its own.
    if (geteilt(mZeichnung, *mBild))
        return;
    auto neu = std::make_shared<imaging::cDIBSection>();
    teile(mZeichnung, *neu);
    mBild = std::move(neu);
    teile(*mBild, mZeichnung);
}

void RedEYe::cmdSpeichern_Click(std::function<void(album::Ergebnis<bool>)> danach)
{
    uebernimm();
    // The photo is the user's own: where it is a link, the file it names is written and the link stays.
    speichere(Tag, platform::GewaehlteDatei(Tag), std::move(danach));
}

void RedEYe::cmdSPeicher6nUnter_Click(std::function<void(album::Ergebnis<bool>)> danach)
{
    uebernimm();
    const std::string pfad = album::DialogSpeichernUnter(Tag, album::kArtBildAlleDateien);
    speichere(pfad, pfad, std::move(danach));
}

}  // namespace editor
