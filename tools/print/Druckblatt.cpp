/*
 * Loads the pictures of a print sheet, arranges them on the page and feeds the preview's frames
 * and entry fields. `Form_Load` reads them on a worker, `nimmBilder` enters them into vectors
 * sharing one index, `ZeichneVorschau` sets the page frame and `AnordneBilder` places the pictures
 * in it. A placement is held twice: in `Image1` in centimetres of the whole preview, and in
 * `PosLinks` to `PosHoehe` relative to the page. `Image1_Click` fills the fields from the stored
 * values, so arranging and centring call `speichereVonRahmen` first. Pictures count from 1.
 */
#include "tools/print/Druckblatt.h"

#include <algorithm>
#include <cmath>

#include "album/Albumladeumgebung.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "platform/Fensterpost.h"
#include "platform/Zahlen.h"
#include "tools/print/Vollbildladen.h"

namespace druck {

namespace {

// Text boxes show a single-precision value with the seven digits it holds.
constexpr int kEinzelstellen = 7;

}  // namespace

// Replaces the picture itself by a copy of twice the size computed for a 400 by 400 box, so a
// caller that needs the full size has to read it before.
void MacheVorschaukopie(imaging::cDIBSection& bild)
{
    const platform::Bildgroesse mass =
        album::BerechneBildGroesse(400, 400, bild.Width(), bild.Height(), 1, false).groesse;
    // A picture hundreds of times wider than high still keeps one row.
    bild.effectVerkleinern(2 * mass.breite, std::max(1, 2 * mass.hoehe), 0, 0);
}

double Runde2(double wert)
{
    // Rounds in hundredths: 12.346 becomes 1234.6, then 1235, then 12.35.
    return platform::RundeHalbGerade(wert * 100) / 100;
}

Druckblatt::Druckblatt(IDrucker& drucker) : mDrucker(drucker) {}

void Druckblatt::status(const char* deutsch, const char* englisch, int32_t wert)
{
    // The clamp matters for long lists: with 100 pictures `Form_Load` steps by 1 from 20 and would
    // reach 120.
    if (Status)
        Status(album::Text(deutsch, englisch), std::clamp(wert, 0, 100));
}

Pixelrahmen Druckblatt::InPixeln(const Rahmen& r) const
{
    const double k = PixelJeCm();
    return {r.Left * k, r.Top * k, r.Width * k, r.Height * k};
}

Rahmen Druckblatt::InCm(const Pixelrahmen& r) const
{
    const double k = PixelJeCm();
    return {r.Left / k, r.Top / k, r.Width / k, r.Height / k};
}

void Druckblatt::Form_Load(const std::vector<std::string>& liste, std::function<void(album::Ergebnis<bool>)> danach)
{
    status("Bitte warten ...", "Please wait ...", 10);
    status("Laden der Bilder...", "Loading Pictures...", 20);
    // Read and reduced beside the window, in the list's order; stopped, the sheet does not open.
    auto bilder = std::make_shared<std::vector<GelesenesBild>>(liste.size());
    // The 70 points between 20 and 90 are shared out in whole steps: 3 pictures give 23 each (43,
    // 66, 89), while 200 give 0 and the bar stays at 20.
    const auto schritt =
        static_cast<int32_t>(platform::RundeHalbGerade(70.0 / static_cast<double>(std::max<size_t>(liste.size(), 1))));
    // The sheet may be gone before the job ends. Posted status updates and the continuation test
    // this before they touch a member; the worker itself writes only to `bilder`, which the
    // closures keep alive.
    const std::weak_ptr<int> lebt = mLeben;
    album::LiesNebenher(
        [this, bilder, liste, schritt, lebt](const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang) {
            fortgang.gesamt = liste.size();
            for (size_t n = 0; n < liste.size() && !fortgang.Angehalten(); ++n, ++fortgang.getan) {
                // The status line counts the pictures as they are read.
                platform::PosteAnFenster([this, lebt, wert = schritt * static_cast<int32_t>(n + 1) + 20] {
                    if (!lebt.expired())
                        status("Laden der Bilder...", "Loading Pictures...", wert);
                });
                GelesenesBild& g = (*bilder)[n];
                // The outcome is stored as well as tested, since `nimmBilder` sorts out the
                // unreadable entries by it. The loop header does the counting, so a skipped
                // picture still advances the progress.
                if (!(g.gelesen = LadeVollbild(*g.bild, liste[n], umgebung)))
                    continue;
                // Taken before the reduction below: the scale of the arrangement and the per-cent
                // fields refer to the size as loaded.
                g.breite = static_cast<float>(g.bild->Width());
                g.hoehe = static_cast<float>(g.bild->Height());
                MacheVorschaukopie(*g.bild);
            }
        },
        [this, bilder, liste, lebt, danach = std::move(danach)](bool fertig) {
            if (lebt.expired())
                return;
            if (!fertig) {
                status("", "", 0);
                danach({});
                return;
            }
            danach(nimmBilder(liste, *bilder));
        });
}

album::Ergebnis<bool> Druckblatt::nimmBilder(const std::vector<std::string>& liste,
                                             const std::vector<GelesenesBild>& gelesen)
{
    album::Ergebnis<bool> ergebnis;
    std::string unlesbar;
    for (size_t n = 0; n < liste.size(); ++n) {
        const GelesenesBild& g = gelesen[n];
        // An entry that is no picture (an empty one names only the folder) is left out rather
        // than shown and printed as the picture before it.
        if (!g.gelesen) {
            unlesbar += "\r\n" + liste[n];
            continue;
        }
        // Every vector gets exactly one element per accepted picture, so one index serves them
        // all. It is not the index in `liste`: after an unreadable second entry, the third takes
        // the place following the first.
        BildDateien.push_back(liste[n]);
        BildGedreht.push_back(false);
        OrgBreite.push_back(g.breite);
        OrgHoehe.push_back(g.hoehe);
        for (auto* feld : {&PosLinks, &PosOben, &PosBreite, &PosHoehe})
            feld->push_back(0);
        Image1.push_back({});
        Image1Visible.push_back(false);
        Vorschaubild.push_back(g.bild);
    }
    // `AnordneBilder` reads picture 1 unconditionally, so an empty sheet must end here.
    if (Anzahl() == 0) {
        ergebnis.nachrichten.push_back(
            {album::Text("Keines der Bilder kann gelesen werden:", "None of the pictures can be read:") + unlesbar, album::Stil::Ausrufezeichen,
             album::Text("Drucken", "Printing")});
        status("", "", 0);
        return ergebnis;
    }
    if (!unlesbar.empty())
        ergebnis.nachrichten.push_back({album::Text("Diese Bilder können nicht gelesen werden und werden nicht gedruckt:",
                                                    "These pictures cannot be read and are left out:") +
                                            unlesbar,
                                        album::Stil::Ausrufezeichen, album::Text("Drucken", "Printing")});
    status("Vorschau...", "Preview...", 100);
    // The page frame has to exist before the pictures are arranged in it.
    ZeichneVorschau();
    status("Fertig...", "Finish...", 0);
    AnordneBilder();
    ergebnis.wert = true;
    return ergebnis;
}


void Druckblatt::ZeichneVorschau()
{
    lblAktiverDrucker = mDrucker.Geraetename();
    const Flaeche f = mDrucker.Druckbereich();
    // The longer side of the print area plus 5 per cent spans the shorter side of the box, so the
    // page fits either way up. A 20 by 28 cm area gives 29.4; in a box of 800 by 400 pixels the
    // preview is 58.8 by 29.4 cm and the page starts at 19.4 and 0.7.
    const double s = (f.hoehe < f.breite ? f.breite : f.hoehe) * 1.05;
    const double r = static_cast<double>(BoxHoehe) / BoxBreite;
    ScaleWidth = s;
    ScaleHeight = s;
    if (r > 1)
        ScaleHeight = s * BoxHoehe / BoxBreite;
    else
        ScaleWidth = s * BoxBreite / BoxHoehe;
    shpSeitenrahmen = {(ScaleWidth - f.breite) / 2, (ScaleHeight - f.hoehe) / 2, f.breite, f.hoehe};
}

void Druckblatt::speichereVonRahmen(int32_t i)
{
    PosLinks[i] = static_cast<float>(Runde2(Image1[i].Left - shpSeitenrahmen.Left));
    PosOben[i] = static_cast<float>(Runde2(Image1[i].Top - shpSeitenrahmen.Top));
    PosBreite[i] = static_cast<float>(Runde2(Image1[i].Width));
    PosHoehe[i] = static_cast<float>(Runde2(Image1[i].Height));
}

void Druckblatt::AnordneBilder()
{
    const Rahmen& s = shpSeitenrahmen;
    // The first attempt divides by d + 3, which makes picture 1 slightly narrower than the page.
    // At 4000 pixels on 20 cm the divisor is 802 and the width 19.95 cm; with margins of 0.5 on
    // both sides the width first fits at 843, with 18.98 cm.
    double d = OrgBreite[1] * 4.0 / s.Width - 2;
    // Each attempt shrinks the one scale all pictures share until they fit in rows.
    for (int32_t versuche = 1;; ++versuche) {
        d += 1;
        double x = s.Left + 0.5, y = s.Top + 0.5, unten = y;
        bool passt = true;
        for (int32_t i = 1; i <= Anzahl() && passt; ++i) {
            Image1Visible[i] = true;
            Rahmen& r = Image1[i];
            r.Width = OrgBreite[i] * 4.0 / (d + 3);
            r.Height = OrgHoehe[i] * 4.0 / (d + 3);
            // A picture that would cross the right margin opens a new row, 0.5 below the lowest
            // edge so far.
            if (s.Right() - 0.5 < x + r.Width) {
                x = s.Left + 0.5;
                y = unten + 0.5;
            }
            r.Left = x;
            r.Top = y;
            unten = std::max(unten, r.Bottom());
            x = r.Right() + 0.5;
            passt = !(s.Right() - 0.5 < r.Right() || s.Bottom() < unten);
        }
        // The gaps of 0.5 do not shrink with the scale, so enough pictures fit at no scale at all;
        // the limit ends the search then.
        if (passt || versuche > 11240)
            break;
    }
    for (int32_t i = 1; i <= Anzahl(); ++i)
        speichereVonRahmen(i);
    Image1_Click(1);
    cmdZentrieren_Click();
    ZeichneVorschau();
}

void Druckblatt::cmdZentrieren_Click()
{
    Rahmen alle = Image1[1];
    for (int32_t i = 2; i <= Anzahl(); ++i)
        alle = alle.United(Image1[i]);
    // One shift for all pictures keeps their arrangement. The page is centred in the preview, so
    // centring there centres on the page too: a group starting at 19.9 and 10 wide in a preview of
    // 58.8 moves by 4.5.
    const double dx = (ScaleWidth - alle.Width) / 2 - alle.Left;
    const double dy = (ScaleHeight - alle.Height) / 2 - alle.Top;
    for (int32_t i = 1; i <= Anzahl(); ++i) {
        Image1[i].Left += dx;
        Image1[i].Top += dy;
        speichereVonRahmen(i);
    }
    Image1_Click(1);
}

void Druckblatt::Image1_Click(int32_t i)
{
    // Also covers the calls made before any picture is loaded, as from `Form_Resize`.
    if (i < 1 || i > Anzahl())
        return;
    AktBild = i;
    const Pixelrahmen p = InPixeln(Image1[i]);
    const double l = p.Left, t = p.Top, w = p.Width, h = p.Height;
    // Eight handles clockwise from the top left corner, then one in the middle. The offsets suit
    // squares of 8 pixels lying just outside the frame: for one at 100, 50 of 200 by 100 pixels
    // the first is at 92, 42 and the last at 196, 96.
    Fokus = {Punkt{l - 8, t - 8}, {l + w / 2 - 4, t - 8}, {l + w, t - 8},         {l + w, t + h / 2 - 4},
             {l + w, t + h},      {l + w / 2 - 4, t + h}, {l - 8, t + h},         {l - 8, t + h / 2 - 4},
             {l + w / 2 - 4, t + h / 2 - 4}};
    FokusVisible = true;
    AktualisiereDatenVonInfo();
}

// Fills the fields from the selected frame in `Image1`, where `AktualisiereDatenVonInfo` uses the
// stored values. `FelderSetzen` is true just while the code itself sets the fields. The height's
// per cent comes first because the width copies it when distortion is off.
void Druckblatt::AktualisiereDaten()
{
    FelderSetzen = true;
    const Rahmen& r = Image1[AktBild];
    SetzeFeld(Feld::Oben, Runde2(r.Top - shpSeitenrahmen.Top));
    SetzeFeld(Feld::Links, Runde2(r.Left - shpSeitenrahmen.Left));
    SetzeFeld(Feld::BreiteAbs, Runde2(r.Width));
    SetzeFeld(Feld::HoeheAbs, Runde2(r.Height));
    // A size as loaded of 0 leaves its per-cent field as it was.
    if (OrgHoehe[AktBild] != 0)
        SetzeFeld(Feld::HoeheZoom, Runde2(r.Height * 100 / OrgHoehe[AktBild]));
    if (chkVerzerrungZulassen == 0)
        SetzeFeld(Feld::BreiteZoom, Wert(Feld::HoeheZoom));
    else if (OrgBreite[AktBild] != 0)
        SetzeFeld(Feld::BreiteZoom, Runde2(r.Width * 100 / OrgBreite[AktBild]));
    Timer2Aktiv = false;
    FelderSetzen = false;
}

void Druckblatt::AktualisiereDatenVonInfo()
{
    FelderSetzen = true;
    const int32_t i = AktBild;
    // Stored as float, 12.35 widens to 12.3500004; seven digits show 12.35 again.
    setzeFeld(Feld::Oben, PosOben[i], kEinzelstellen);
    setzeFeld(Feld::Links, PosLinks[i], kEinzelstellen);
    setzeFeld(Feld::BreiteAbs, PosBreite[i], kEinzelstellen);
    setzeFeld(Feld::HoeheAbs, PosHoehe[i], kEinzelstellen);
    if (OrgHoehe[i] != 0)
        SetzeFeld(Feld::HoeheZoom, Runde2(double{PosHoehe[i]} * 100 / OrgHoehe[i]));
    if (chkVerzerrungZulassen == 0)
        SetzeFeld(Feld::BreiteZoom, Wert(Feld::HoeheZoom));
    else if (OrgBreite[i] != 0)
        SetzeFeld(Feld::BreiteZoom, Runde2(double{PosBreite[i]} * 100 / OrgBreite[i]));
    Timer2Aktiv = false;
    FelderSetzen = false;
}

void Druckblatt::UebernehmeFelder()
{
    Timer2Aktiv = false;
    if (AktBild < 1)
        return;
    const double breite = Wert(Feld::BreiteAbs), hoehe = Wert(Feld::HoeheAbs);
    // A frame cannot take a negative size; it shows as an empty one.
    Rahmen& r = Image1[AktBild];
    // The fields count from the page's corner, the frames from the preview's.
    r.Left = Wert(Feld::Links) + shpSeitenrahmen.Left;
    r.Top = Wert(Feld::Oben) + shpSeitenrahmen.Top;
    r.Width = std::max(0.0, breite);
    r.Height = std::max(0.0, hoehe);
    if (chkAlleBilderGleicheGroesse != 0)
        for (int32_t i = 1; i <= Anzahl(); ++i) {
            Image1[i].Width = std::max(0.0, breite);
            Image1[i].Height = std::max(0.0, hoehe);
            // Stored as entered, even when negative; `Form_Resize` limits the size again when it
            // rebuilds the frames.
            PosBreite[i] = static_cast<float>(breite);
            PosHoehe[i] = static_cast<float>(hoehe);
        }
    if (chkAllBilerMitNehmen != 0)
        for (int32_t i = 1; i <= Anzahl(); ++i) {
            Image1[i].Left = shpSeitenrahmen.Left + PosLinks[i];
            Image1[i].Top = shpSeitenrahmen.Top + PosOben[i];
        }
    Image1_Click(AktBild);
}

void Druckblatt::Form_Resize(int32_t boxBreite, int32_t boxHoehe)
{
    // `ZeichneVorschau` divides by both sides of the box.
    if (boxBreite < 1 || boxHoehe < 1)
        return;
    BoxBreite = boxBreite;
    BoxHoehe = boxHoehe;
    ZeichneVorschau();
    // The page frame has moved with the new scale, so the frames are rebuilt from the stored
    // positions: 1.5 from a page edge at 19.4 is 20.9, and 6.2 once that edge lies at 4.7.
    for (int32_t i = 1; i <= Anzahl(); ++i)
        Image1[i] = {shpSeitenrahmen.Left + PosLinks[i], shpSeitenrahmen.Top + PosOben[i],
                     std::max(0.0f, PosBreite[i]), std::max(0.0f, PosHoehe[i])};
    Image1_Click(AktBild);
}

}  // namespace druck
