#include "dialogs/panorama/FragePanorbit.h"

#include "album/Bildempfaenger.h"
#include "album/Dialoge.h"
#include "album/Elemente.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Meldung.h"
#include "album/Meldungslayout.h"
#include "controls/host/Dispatch.h"
#include "dialogs/panorama/Jpegumwandlung.h"
#include "imaging/Jpegkopie.h"

namespace panoramadialog {

namespace {

// The JPEG question offers "Ja" and "Nein" under the question sign, in the question window's own
// title.
constexpr album::Stil kStilFrage = album::Stil::JaNein | album::Stil::Frage;
constexpr album::Stil kStilWarnung = album::Stil::Ausrufezeichen;
const char* const kTitel = "Panorama";

}  // namespace

FragePanorbit::FragePanorbit(panorama::Seitenlogik& seite, std::function<void()> spielmodusAus)
    : mSeite(seite), mSpielmodusAus(std::move(spielmodusAus))
{
    mSeite.Meldung = [](const QString& text, const QString& titel) {
        (void)album::ZeigeMeldung(text.toStdString(), kStilWarnung, titel.toStdString());
    };
}

void FragePanorbit::Form_Load()
{
    mSeite.SetzeEnglisch(album::Englisch());
    // The page record keeps pictures 0 to 20 of a panorama: the copy back must find all of them.
    mSeite.LetztesBild = album::kPanoramaBilder - 1;
    mSeite.OptLeftMouse = panorama::kVerschieben;
    mSeite.OptRightMouse = panorama::kVerschieben;
    mSeite.KurzerTipp9 = false;
    mSpielmodusAus();

    // Filling walks through every picture of the control: the current one is taken first.
    QVariant wert;
    const bool gelesen = AktuellesPanorama && !steuerung::Hole(AktuellesPanorama, QStringLiteral("URL_Index"), wert);
    const int32_t behalten = gelesen ? wert.toInt() : -1;
    mSeite.LadeSperre = true;
    mSeite.SetzeSelectedControls({AktuellesPanorama.data()});
    mSeite.LadeSperre = false;
    if (behalten >= 0 && behalten < mSeite.Cbo_URLs.eintraege.size())
        mSeite.Cbo_URLs_Click(behalten);
}

void FragePanorbit::Form_Unload()
{
    if (AktuellesPanorama)
        (void)steuerung::Setze(AktuellesPanorama, QStringLiteral("NoEdit"), true);
}

void FragePanorbit::CmdSucheDatei_Click()
{
    const std::vector<std::string> pfade = album::DialogMedienOeffnen().dateien;
    if (pfade.empty())
        return;
    mSeite.LadeSperre = true;
    // Each file of a type the control does not show is asked about on its own.
    for (const std::string& pfad : pfade) {
        std::string datei = pfad;
        if (BrauchtJpeg(datei)) {
            if (album::ZeigeMeldung(kFrageJpeg, kStilFrage, album::FrageTitel()) == album::Antwort::Ja) {
                if (const auto jpeg = imaging::WandleInJpeg(datei, album::Ladeumgebung()))
                    datei = *jpeg;
                else
                    (void)album::ZeigeMeldung(
                        album::Text("Die Datei konnte nicht ins JPEG Format umgewandelt werden und wird so "
                                    "übernommen:\n",
                                    "The file could not be converted into JPEG and is taken as it is:\n")
                            + datei,
                        kStilWarnung, kTitel);
            } else {
                datei.clear();
            }
        }
        if (datei.empty())
            continue;
        mSeite.SetzeText2(QString::fromStdString(datei));
        // A full list takes none of the rest; the page logic has said so.
        if (!mSeite.FuegeBildHinzu())
            break;
    }
    mSeite.LadeSperre = false;
    mSeite.LadeURL();
}

}  // namespace panoramadialog
