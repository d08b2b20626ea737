/*
 * Runs the joining of a row of pictures and words its outcome for the user. A start passes the
 * checks in `PanoramaZusammensetzen`, which guards the running flag; `Lauf` then prepares the
 * target, walks the pairs and hands each to `Ueberlappen` for search, clamp, tilt, blend and
 * drawing. The records in `Quelle` are the shared state: a work run leaves the seams it finds
 * there, while a save run scales them to full size and puts the saved copy back at its end. `PosX`
 * carries the drawing position from pair to pair, so the pairs must be handled in order.
 */
#include "tools/panorama/Panoramamacher.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include <QString>

#include "album/Dateischreiber.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "imaging/JpegDatei.h"
#include "platform/Baender.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"
#include "tools/panorama/Nahtsuche.h"
#include "tools/panorama/Nahtvorbereitung.h"
#include "tools/panorama/Vorlader.h"

namespace panowerk {
namespace {

constexpr const char* kSchnappschuss = "temp1.brp";

// Seconds since midnight, as the status's timing reads them.
float Sekunden()
{
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    const double s = std::chrono::duration<double>(jetzt).count();
    // The day is taken off in double; a float of the full seconds since 1970 would lose the
    // fractions the timing needs.
    return static_cast<float>(s - 86400.0 * std::floor(s / 86400.0));
}

// Converts a length from the working copy to the original: 150 of 200 columns with an original
// width of 4000 gives 4000 × 150 / 200 = 3000. The product is formed in 64 bits so that it cannot
// overflow, and a working size of 0 returns the value unchanged instead of dividing by it.
int32_t Skaliere(int32_t wert, int32_t original, int32_t arbeit)
{
    if (arbeit == 0)
        return wert;
    return platform::Runde32(static_cast<double>(int64_t{original} * wert) / arbeit);
}

// The result is cleared memory that the kernel hands out page by page as it is first written:
// touching every page on all band threads first lets a large result be cleared on every core
// instead of inside the copies of the pairs, one page at a time. Its bytes stay 0.
void BeruehreErgebnisseiten(imaging::cDIBSection& bild)
{
    constexpr size_t kSeite = 4096;
    uint8_t* daten = bild.m_lPtr();
    const auto stride = static_cast<size_t>(bild.BytesPerScanLine());
    // Bands are whole rows, so no two threads write the same byte.
    platform::VerteileZeilen(bild.Height(), [&](const platform::Band& b) {
        for (size_t i = static_cast<size_t>(b.von) * stride; i < static_cast<size_t>(b.bis) * stride; i += kSeite)
            daten[i] = 0;
    });
}

}  // namespace

// Builds up to three parts separated by line breaks: the outcome, the guessed seams and the
// snapshot's failure. The last two are added whatever the outcome, so a finished run can have a
// message too.
std::string Meldungstext(const Laufbericht& b)
{
    using E = Laufbericht::Ergebnis;
    std::string text;
    switch (b.ergebnis) {
    case E::Fertig:
    case E::Geschlossen:
        break;
    case E::Laeuft:
        text = album::Text("Das Panorama wird gerade zusammengesetzt. Bitte warten Sie, bis der Lauf beendet ist.",
                           "The panorama is being joined. Please wait until the run has finished.");
        break;
    case E::ZuWenige:
        text = album::Text("Für ein Panorama werden mindestens zwei Bilder benötigt.",
                           "A panorama needs at least two pictures.");
        break;
    case E::Ungleich:
        text = album::Text("Brisora Panorama hat festgetstellt, dass nicht alle Bilder die gleiche Größe haben. Bitte "
                           "passen Sie die Bilder an oder verwenden Sie andere Bilder mit einheitlicher Größe.",
                           "Brisora panorama check that not all images have the same size. Rezise the images or use "
                           "other images with the same size.");
        break;
    case E::Glaettung:
        text = album::Text("Die Breite der Überblendung (Smoth) muss eine ganze Zahl ab 0 sein, kleiner als die "
                           "Breite der Bilder.",
                           "The blend width (Smoth) must be a whole number from 0, smaller than the width of the "
                           "pictures.");
        break;
    case E::ZuGross:
        text = album::Text("Das Panorama ist zu groß, um es in voller Größe zusammenzusetzen.",
                           "The panorama is too large to be joined at full size.");
        break;
    case E::Arbeitskopie:
        text = std::string(album::Text("Die Arbeitskopie kann nicht gelesen werden: ",
                                       "The working copy cannot be read: ")) +
               b.datei;
        break;
    }
    if (!b.ohneUeberlappung.empty()) {
        std::string paare;
        // The report counts pictures from 0, the user from 1: {0, 3} becomes "1, 4".
        for (const int32_t i : b.ohneUeberlappung)
            paare += (paare.empty() ? "" : ", ") + std::to_string(i + 1);
        if (!text.empty())
            text += "\n";
        text += std::string(album::Text("Bei diesen Bildern wurde keine Überlappung mit dem folgenden Bild gefunden "
                                        "(die Nähte sind geraten): ",
                                        "No overlap with the next picture was found for these pictures (the seams "
                                        "are guesses): ")) +
                paare;
    }
    if (!b.schnappschussFehler.empty()) {
        if (!text.empty())
            text += "\n";
        text += std::string(album::Text("Die Datei temp1.brp ist beschädigt oder nicht schreibbar: ",
                                        "The file temp1.brp is damaged or cannot be written: ")) +
                b.schnappschussFehler;
    }
    return text;
}

Panoramamacher::Panoramamacher(std::string programmpfad)
    : LadeBild([](imaging::cDIBSection& d, const std::string& p) { return imaging::LoadJPG(d, p); }),
      mProgrammpfad(std::move(programmpfad))
{
}

// "/bilder/See.png" with Dateiart 0 gives "BRPanoSee.jpg" in the working folder. A name without a
// dot gets no ending added. The prefix is looked up by the full source path, not by the bare name.
std::string Panoramamacher::GetTempFile(const std::string& Dateiname, int32_t Dateiart) const
{
    if (Dateiart != 0 && Dateiart != 1)
        return {};
    const size_t trenner = Dateiname.rfind('/');
    std::string name = trenner == std::string::npos ? Dateiname : Dateiname.substr(trenner + 1);
    if (const size_t punkt = name.rfind('.'); punkt != std::string::npos)
        name = name.substr(0, punkt + 1) + "jpg";
    if (const auto it = Arbeitsnamen.find(Dateiname); it != Arbeitsnamen.end())
        name = it->second + name;
    return PanoTemp() + (Dateiart == 0 ? "BRPano" : "BRcopy") + name;
}

bool Panoramamacher::GlaettungGueltig(int32_t& g) const
{
    const std::optional<int32_t> gelesen = album::FeldGanzzahl(txtSmoth, kGlaettung);
    if (!gelesen)
        return false;
    // Set before the width check, so `g` changes even when the answer is false.
    g = *gelesen;
    for (const tPanoQuelle& q : Quelle)
        if (g >= q.BreiteArbeit - 1)
            return false;
    return true;
}

Laufbericht Panoramamacher::cmdUeberl_Click()
{
    // Comes before the reset below, because a run under way is using these records.
    if (mLaeuft)
        return {Laufbericht::Ergebnis::Laeuft, {}, {}, {}};
    // `NahtX` 0 is what makes `Ueberlappen` search a pair again. The seams are opened before the
    // other checks, so they stay open when the start is refused after this.
    for (tPanoQuelle& q : Quelle)
        q.NahtX = 0, q.VersatzY = 0, q.Reserve2 = 0, q.Reserve3 = 0;
    Laufbericht bericht = PanoramaZusammensetzen(false);
    if (bericht.ergebnis != Laufbericht::Ergebnis::Fertig && bericht.ergebnis != Laufbericht::Ergebnis::Geschlossen)
        return bericht;
    // Needs the finished run, since the frame is measured on the box at its final size. A run that
    // was stopped early gets this far as well.
    PlatziereAmRand(Rahmen, Picture3.Width(), Picture3.Height(), Opt360 ? 100 : 0);
    Schritt2Frei = true;
    Schritt3Frei = true;
    return bericht;
}

Laufbericht Panoramamacher::PanoramaZusammensetzen(bool Speicherlauf)
{
    using E = Laufbericht::Ergebnis;
    Laufbericht bericht;
    if (mLaeuft)
        return {E::Laeuft, {}, {}, {}};
    // `Lauf` uses one index for both lists, so they must be equally long.
    if (ListBilder.size() < 2 || Quelle.size() != ListBilder.size())
        return {E::ZuWenige, {}, {}, {}};
    for (size_t i = 1; i < Quelle.size(); ++i)
        if (Quelle[i].BreiteOriginal != Quelle[0].BreiteOriginal || Quelle[i].HoeheOriginal != Quelle[0].HoeheOriginal)
            return {E::Ungleich, {}, {}, {}};
    if (!GlaettungGueltig(mGlaettung))
        return {E::Glaettung, {}, {}, {}};
    mLaeuft = true;
    try {
        Lauf(Speicherlauf, bericht);
    } catch (...) {
        // Without this reset an exception would leave the flag set and every later start would be
        // refused.
        mLaeuft = false;
        throw;
    }
    mLaeuft = false;
    return bericht;
}

// Works in three stages: reset the display or create the full-size picture, join the pairs, then
// clear the progress and, after a save run, restore the records. The caller has already checked
// that there are at least two pictures with matching records.
void Panoramamacher::Lauf(bool Speicherlauf, Laufbericht& bericht)
{
    const int32_t n = static_cast<int32_t>(ListBilder.size());
    ProgressBar1 = {0, 1000, 0};
    // One share more than there are pictures: three pictures give steps of 1000 / 4 = 250.
    const double schritt = platform::RundeHalbGerade(1000.0 / (n + 1));
    lblStatus.clear();
    if (!Speicherlauf) {
        HScroll2.Value = 0;
        Picture3.SetPicture(nullptr);
        Picture3.Cls();
        Picture3.SetWidth(100);
    }
    // The snapshot is kept as the file says, but the records are given back from memory: a
    // snapshot that cannot be written or read back must never leave them at full size.
    if (const auto fehler = SchreibeSchnappschuss(PanoTemp() + kSchnappschuss, Quelle))
        bericht.schnappschussFehler = album::Fehlertext(*fehler);
    const std::vector<tPanoQuelle> gesichert = Quelle;
    if (Speicherlauf) {
        // In a normal row the last picture has no seam to its right, so it counts with its full
        // width.
        if (!Opt360)
            Quelle[static_cast<size_t>(n - 1)].NahtX = Quelle[static_cast<size_t>(n - 1)].BreiteArbeit;
        int64_t breite = 0;
        for (tPanoQuelle& q : Quelle) {
            q.NahtX = Skaliere(q.NahtX, q.BreiteOriginal, q.BreiteArbeit);
            q.VersatzY = Skaliere(q.VersatzY, q.HoeheOriginal, q.HoeheArbeit);
            // Matches the n − 1 by which drawing advances `PosX`: full-size seams at 3000, 2900
            // and 4000 make 2999 + 2899 + 3999 = 9897 columns. The sum is 64-bit, so it can be
            // compared with the 32-bit limit before it is narrowed.
            breite += q.NahtX - 1;
        }
        const int64_t hoehe = int64_t{Quelle[0].HoeheOriginal} - 1;
        if (breite < 1 || hoehe < 1 || breite > INT32_MAX || !ErgebnisBild.Create(static_cast<int32_t>(breite),
                                                                                 static_cast<int32_t>(hoehe))) {
            // The records are already scaled here, so this early exit has to restore them itself.
            Quelle = gesichert;
            bericht.ergebnis = Laufbericht::Ergebnis::ZuGross;
            return;
        }
        // Has to come before the first pair is drawn, because it writes zeros into the picture.
        BeruehreErgebnisseiten(ErgebnisBild);
    }
    // Each pair's right picture is the next pair's left one: every picture is read once (the last
    // of a 360° row twice, since the closing pair changes its copy), in the order of the pairs.
    const int32_t erstes = Opt360 ? -1 : 0;
    // Pair −1 joins the last picture with the first. With four pictures in a 360° row, i runs −1,
    // 0, 1, 2 and the pairs are 3–0, 0–1, 1–2 and 2–3.
    const auto links = [&](int32_t i) { return i < 0 ? n - 1 : i; };
    const auto rechts = [&](int32_t i) { return i < 0 ? 0 : i + 1; };
    const int32_t art = Speicherlauf ? 1 : 0;
    // Step k finds its left picture at index k and its right one at k + 1. For that 360° row of
    // four, the list holds the pictures 3, 0, 1, 2, 3.
    std::vector<std::string> pfade{GetTempFile(ListBilder[static_cast<size_t>(links(erstes))], art)};
    for (int32_t i = erstes; i <= n - 2; ++i)
        pfade.push_back(GetTempFile(ListBilder[static_cast<size_t>(rechts(i))], art));
    Vorlader vorlader(LadeBild, pfade);
    const auto angehalten = [this] { return FensterSchliesst || (Fortgang && Fortgang->Angehalten()); };
    if (Fortgang) {
        // Gives n pairs for a 360° row and n − 1 for a normal one.
        Fortgang->gesamt = static_cast<uint64_t>(n - 1 - erstes);
        Fortgang->getan = 0;
    }
    std::unique_ptr<imaging::cDIBSection> A;
    int32_t PosX = 0;
    for (int32_t i = erstes; i <= n - 2; ++i) {
        Modus modus;
        if (Opt360)
            modus = i < 0 ? kRundSchluss : (i == n - 2 ? kRundLetztes : kRundMitte);
        else
            modus = i == 0 ? kNormalErstes : (i == n - 2 ? kNormalLetztes : kNormalMitte);
        ProgressBar1.Setze(static_cast<int64_t>(std::min<float>(ProgressBar1.Max, float(ProgressBar1.Value) + float(schritt))));
        lblStatus += album::Text(" Bild:", " Picture:") + std::to_string(i) + album::Text(" und ", " and ") + std::to_string(i + 1);
        const auto k = static_cast<size_t>(i - erstes);
        // Only the first step fetches a left picture; afterwards `A` is the right picture of the
        // step before.
        if (!A)
            A = vorlader.Hole(k);
        std::unique_ptr<imaging::cDIBSection> B = A ? vorlader.Hole(k + 1) : nullptr;
        if (!B) {
            bericht.ergebnis = Laufbericht::Ergebnis::Arbeitskopie;
            // `A` is empty only when the left copy failed, so this names the copy that could not
            // be read.
            bericht.datei = pfade[A ? k + 1 : k];
            break;
        }
        const int32_t ergebnis = Ueberlappen(*A, *B, PosX, modus, links(i), Speicherlauf, bericht);
        // The left picture is given back only after it has been drawn. The right one was passed as
        // const, so it enters the next step without any tilt or blend.
        vorlader.GibZurueck(std::move(A));
        A = std::move(B);
        if (Fortgang)
            ++Fortgang->getan;
        // Also asked after the last pair, so a stop arriving then is reported as stopped although
        // all pairs were joined.
        if (ergebnis == 0 || angehalten()) {
            bericht.ergebnis = Laufbericht::Ergebnis::Geschlossen;
            break;
        }
    }
    // Reached after a stop or an unreadable copy as well; the outcome is told by the report, not
    // by this status text.
    ProgressBar1.Value = 0;
    lblStatus = album::Text("Fertig", "Done");
    if (Speicherlauf) {
        // Reads the file back only to test it and throws the records away. An earlier write
        // failure keeps its own text.
        if (!LiesSchnappschuss(PanoTemp() + kSchnappschuss, gesichert.size()) && bericht.schnappschussFehler.empty())
            bericht.schnappschussFehler = PanoTemp() + kSchnappschuss;
        Quelle = gesichert;
    }
}

int32_t Panoramamacher::Ueberlappen(imaging::cDIBSection& A, const imaging::cDIBSection& B, int32_t& PosX,
                                    Modus modus, int32_t Nr, bool Speicherlauf, Laufbericht& bericht)
{
    // A reference into `Quelle`: the seam found and the clamp below stay in the record for later
    // pairs and runs.
    tPanoQuelle& q = Quelle[static_cast<size_t>(Nr)];
    const int32_t letzte = static_cast<int32_t>(Quelle.size()) - 1;
    // The seam left of picture 0 is held by the last record, which in a 360° row joins the last
    // picture with the first.
    const int32_t dPrev = Quelle[static_cast<size_t>(Nr == 0 ? letzte : Nr - 1)].VersatzY;
    const float t0 = Sekunden();
    if (q.NahtX == 0) {
        // Asked before the search, so a stop does not have to wait for one more search. The record
        // stays open.
        if (FensterSchliesst || (Fortgang && Fortgang->Angehalten()))
            return 0;
        const Nahtfund fund = SucheNaht(A, B);
        lblStatus = album::Text("Zeit: ", "Time: ") + album::Zahlanzeige(double(Sekunden() - t0), 7);
        q.NahtX = fund.NahtX;
        q.VersatzY = fund.VersatzY;
        if (OhneUeberlappung(fund))
            bericht.ohneUeberlappung.push_back(Nr);
    }
    const int32_t g = mGlaettung;
    // The blend band begins at the seam and must end inside `A`: with width 200, g 20 and a seam
    // at 190, 210 is too far and the seam moves to 180.
    if (int64_t{g} + q.NahtX > A.Width())
        q.NahtX = A.Width() - g;
    // A seam column below 2 leaves the picture no visible width: it gets no tilt, blend or drawing
    // and the row goes on with the next picture (drawn, it left a blended strip in front of the row).
    if (q.NahtX >= 2) {
        // Tilt, blend and drawing must keep this order: the first two change `A` in place, and the
        // drawing copies what they leave.
        Kippe(A, q.NahtX, g, dPrev);
        Mische(A, B, q.NahtX, g, dPrev, q.VersatzY);
        const Paar paar{A, B, q.NahtX, g, modus, !Opt360 && Quelle.size() == 2, dPrev, q.VersatzY};
        // The type of the target picks the drawing overload. Both targets only refer to the
        // maker's own pictures, so they can be built anew for each pair.
        if (Speicherlauf) {
            Speicherziel ziel{ErgebnisBild, chkAuffuellen};
            ZeichnePaar(paar, PosX, RundumRest, ziel);
        } else {
            Arbeitsziel ziel{Picture3, HScroll2, InnenBreite, ScrollSchritt};
            ZeichnePaar(paar, PosX, RundumRest, ziel);
        }
    }
    // Also returned for a picture skipped as too narrow, because 0 would end the whole run.
    return 100;
}

}  // namespace panowerk
