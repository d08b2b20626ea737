/*
 * Drives the panorama property page's logic for one live control, from opening to closing.
 * `Form_Load()` fills the lists under a load lock and then returns to the picture that was
 * current. A file choice runs through `nimmAuf()`, which adds files in order and interrupts itself
 * for each JPEG conversion, to be continued by that conversion's completion. The lock and
 * `mNimmtAuf` stay set across these interruptions and are released only at the end of the list.
 */
#include "dialogs/panorama/FragePanorbit.h"

#include <optional>
#include <utility>

#include "album/Bildempfaenger.h"
#include "album/Dialoge.h"
#include "album/Elemente.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Meldung.h"
#include "album/Meldungslayout.h"
#include "album/Nebenlauf.h"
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
    // The handler captures nothing, so it remains valid even if the page logic outlives this
    // object.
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
    // The index must be read before the lists are filled, because filling moves the control's
    // current picture. A missing control or a failed read gives -1.
    const bool gelesen = AktuellesPanorama && !steuerung::Hole(AktuellesPanorama, QStringLiteral("URL_Index"), wert);
    const int32_t behalten = gelesen ? wert.toInt() : -1;
    mSeite.LadeSperre = true;
    mSeite.SetzeSelectedControls({AktuellesPanorama.data()});
    mSeite.LadeSperre = false;
    // An index outside the filled list is ignored: with 5 entries, 0 to 4 are selected again and
    // -1 or 5 is not.
    if (behalten >= 0 && behalten < mSeite.Cbo_URLs.eintraege.size())
        mSeite.Cbo_URLs_Click(behalten);
}

void FragePanorbit::Form_Unload()
{
    // The control may have been destroyed while the dialog was open; the `QPointer` is null then
    // and nothing is written.
    if (AktuellesPanorama)
        (void)steuerung::Setze(AktuellesPanorama, QStringLiteral("NoEdit"), true);
}

void FragePanorbit::CmdSucheDatei_Click()
{
    if (mNimmtAuf)
        return;
    std::vector<std::string> pfade = album::DialogMedienOeffnen().dateien;
    if (pfade.empty())
        return;
    // Both flags outlast this call when a conversion is pending. The tail of `nimmAuf()` resets
    // them, so every way of ending the list has to lead there.
    mSeite.LadeSperre = true;
    mNimmtAuf = true;
    nimmAuf(std::move(pfade), 0);
}

bool FragePanorbit::nimm(const std::string& datei)
{
    mSeite.SetzeText2(QString::fromStdString(datei));
    // A full list takes none of the rest; the page logic has said so.
    return mSeite.FuegeBildHinzu();
}

// With three files of which the second needs converting, the first call adds file 0, starts the
// conversion of file 1 and returns. The completion adds file 1 and calls again with `i` = 2, which
// adds file 2 and reaches the tail.
void FragePanorbit::nimmAuf(std::vector<std::string> pfade, size_t i)
{
    // Each file of a type the control does not show is asked about on its own.
    for (; i < pfade.size(); ++i) {
        if (!BrauchtJpeg(pfade[i])) {
            if (!nimm(pfade[i]))
                break;
            continue;
        }
        // Any answer but yes skips this file only; the following ones still get their turn.
        if (album::ZeigeMeldung(kFrageJpeg, kStilFrage, album::FrageTitel()) != album::Antwort::Ja)
            continue;
        struct Gewandelt {
            std::optional<std::string> jpeg;
            std::vector<platform::Ladehinweis> hinweise;
        };
        // Shared by the worker and the completion, as this function has returned by the time
        // either needs the result.
        auto gewandelt = std::make_shared<Gewandelt>();
        const platform::Ladeumgebung umgebung = album::Ladeumgebung();
        // A copy of its own for the worker, because `pfade` is moved into the completion within
        // the same call.
        const std::string quelle = pfade[i];
        album::Nebenher(
            album::Text("Das Bild wird umgewandelt ...", "Converting the picture ..."),
            [gewandelt, umgebung, quelle](album::Fortgang&) {
                gewandelt->jpeg = imaging::WandleInJpeg(quelle, platform::MitAbgelegtenHinweisen(umgebung, gewandelt->hinweise));
            },
            [this, leben = std::weak_ptr<int>(mLeben), pfade = std::move(pfade), i, gewandelt, umgebung](const album::Ausgang&) mutable {
                // Must come before any use of a member: the dialog may have gone during the
                // conversion, and `this` with it.
                if (!leben.lock())
                    return;
                platform::ZeigeLadehinweise(umgebung, gewandelt->hinweise);
                if (!gewandelt->jpeg)
                    (void)album::ZeigeMeldung(
                        album::Text("Die Datei konnte nicht ins JPEG Format umgewandelt werden und wird so "
                                    "übernommen:\n",
                                    "The file could not be converted into JPEG and is taken as it is:\n")
                            + pfade[i],
                        kStilWarnung, kTitel);
                // A failed conversion falls back to the original path. When the list is full, the
                // call with no files skips the loop and just runs the tail, so the lock is
                // released.
                if (nimm(gewandelt->jpeg.value_or(pfade[i])))
                    nimmAuf(std::move(pfade), i + 1);
                else
                    nimmAuf({}, 0);
            });
        return;
    }
    mSeite.LadeSperre = false;
    mNimmtAuf = false;
    mSeite.LadeURL();
}

}  // namespace panoramadialog
