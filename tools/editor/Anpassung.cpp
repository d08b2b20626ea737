#include "tools/editor/Anpassung.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "album/Kern.h"
#include "album/Textteile.h"
#include "imaging/BildDurchDib.h"
#include "imaging/filter/mFilterG.h"
#include "platform/Bitmap.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"
#include "tools/editor/BrisEff.h"

namespace editor {

std::optional<double> Reell(std::string_view text)
{
    text = platform::Trimme(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<int32_t> Ganz(std::string_view text)
{
    const std::optional<double> wert = Reell(text);
    if (!wert)
        return std::nullopt;
    const double r = platform::RundeHalbGerade(*wert);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<uint8_t> Byte(std::string_view text)
{
    const std::optional<int32_t> wert = Ganz(text);
    if (!wert || *wert < 0 || *wert > 255)
        return std::nullopt;
    return static_cast<uint8_t>(*wert);
}

std::optional<bool> Wahrheit(std::string_view text)
{
    const std::string wort = platform::KleinAscii(platform::Trimme(text));
    if (wort == "true")
        return true;
    if (wort == "false")
        return false;
    const std::optional<double> wert = Reell(text);
    if (!wert)
        return std::nullopt;
    return *wert != 0;
}

bool GroesseMoeglich(int64_t breite, int64_t hoehe)
{
    if (breite < 1 || hoehe < 1 || breite > platform::kGroessteSeite || hoehe > platform::kGroessteSeite)
        return false;
    const int64_t zeile = (breite * 3 + 3) & ~int64_t{3};
    return static_cast<uint64_t>(zeile * hoehe) <= platform::kGroessteBitmap;
}

namespace {

// Reads an entry's parameters; the first one that is missing or cannot be converted marks the
// entry as invalid, and every later read gives a harmless value.
class Leser {
public:
    explicit Leser(const Eintrag& e) : mE(e) {}
    [[nodiscard]] bool ok() const { return mOk; }

    const std::string& text(size_t k)
    {
        static const std::string leer;
        if (k == 0 || k > mE.p.size()) {
            mOk = false;
            return leer;
        }
        return mE.p[k - 1];
    }
    int32_t ganz(size_t k) { return pruefe(Ganz(text(k)), 0); }
    uint8_t byte(size_t k) { return pruefe(Byte(text(k)), uint8_t{0}); }
    bool wahr(size_t k) { return pruefe(Wahrheit(text(k)), false); }
    double reell(size_t k) { return pruefe(Reell(text(k)), 0.0); }
    // The number at the start of the text, 0 for none; never invalid once the parameter is there.
    double zahl(size_t k) { return platform::Val(text(k)); }

private:
    template <typename T>
    T pruefe(const std::optional<T>& wert, T ersatz)
    {
        if (!wert)
            mOk = false;
        return wert.value_or(ersatz);
    }
    const Eintrag& mE;
    bool mOk = true;
};

int32_t rund(double wert)
{
    return platform::Runde32(wert);
}

}  // namespace

void Anpassung::kopiere(const imaging::cDIBSection& bild)
{
    mKopie.CreateForOverwrite(bild.Width(), bild.Height());
    bild.PaintPicture(mKopie.hdc());
}

Ausgang Anpassung::WendeAn(imaging::cDIBSection& bild, const Eintrag& eintrag)
{
    if (eintrag.name.empty())
        return Ausgang::Ohne;
    if (!bild.hdc())
        return Ausgang::Ohne;
    return anwenden(bild, eintrag);
}

Ausgang Anpassung::anwenden(imaging::cDIBSection& bild, const Eintrag& e)
{
    const bool stapel = mLauf == Lauf::Stapel;
    const std::string& n = e.name;
    const int32_t W = bild.Width(), H = bild.Height();
    int32_t& prog = mFortschritt;
    Leser p(e);
    // Each row reads its parameters first and returns `Ungueltig` before touching the picture.
#define BRISORA_PRUEFE \
    if (!p.ok())       \
    return Ausgang::Ungueltig

    if (n == "WeichZ") {
        const int32_t staerke = p.ganz(1);
        BRISORA_PRUEFE;
        bild.effectWeichzeichnen(prog, staerke);
    } else if (n == "RedNoise") {
        const int32_t r = p.ganz(1), u = p.ganz(2), o = p.ganz(3), m = p.ganz(4);
        BRISORA_PRUEFE;
        bild.EffectReduceNoise(prog, r, u, o, m, false);
    } else if (n == "Button") {
        const int32_t l = p.ganz(1), s = p.ganz(2), d = p.ganz(3);
        BRISORA_PRUEFE;
        bild.effectButtonize(l, s, d, prog);
    } else if (n == "Color") {
        const int32_t s = p.ganz(1), maske = p.ganz(2);
        BRISORA_PRUEFE;
        bild.effectFarbeSaturation(s, maske, prog);
    } else if (n == "Blureffect") {
        imaging::WendeFilterAn(3, bild.hDib(), 0, prog);
    } else if (n == "Zufall") {
        bild.effectRandomiseBits(prog, false);
    } else if (n == "Kontrast") {
        const int32_t k = p.ganz(1);
        BRISORA_PRUEFE;
        bild.effectKontrastBits(k, prog);
    } else if (n == "Schwarz/Weiss") {
        const uint8_t schwelle = p.byte(1);
        BRISORA_PRUEFE;
        bild.effectBlackAndWhite(schwelle, prog);
    } else if (n == "3D Effekt") {
        const int32_t teiler = p.ganz(1);
        BRISORA_PRUEFE;
        bild.effect3D(prog, teiler);
    } else if (n == "Frost-Glas") {
        const int32_t menge = p.ganz(1);
        BRISORA_PRUEFE;
        bild.effectFrostglas(menge, prog);
    } else if (n == "SW-Photo") {
        bild.effectGrayBits(prog);
    } else if (n == "Emboss") {
        bild.effectEmbossBits(prog);
    } else if (n == "Negativ") {
        // The batch inverts as the preview showed, so the files match what the user tried.
        bild.effectInvert();
    } else if (n == "Helligkeit") {
        const int32_t wert = p.ganz(1);
        const bool genau = stapel && p.reell(2) == 1;
        BRISORA_PRUEFE;
        if (!stapel) {
            bild.effectBrightnessBitsFast(wert, prog);
        } else {
            const auto start = std::chrono::steady_clock::now();
            if (genau)
                bild.effectBrightnessBits(wert, prog);
            else
                bild.effectBrightnessBitsFast(wert, prog);
            if (helligkeitGemessen)
                helligkeitGemessen(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                       .count());
        }
    } else if (n == "Intensiv") {
        const int32_t faktor = p.ganz(1);
        BRISORA_PRUEFE;
        bild.effectIntensiv(faktor, prog);
    } else if (n == "Gamma") {
        const int32_t wert = p.ganz(1);
        BRISORA_PRUEFE;
        bild.effectGamma(wert, prog);
    } else if (n == "Größe") {
        if (!stapel)
            return Ausgang::Ohne;
        const bool prozentual = p.wahr(5);
        const double b = prozentual ? W * p.zahl(3) / 100 : p.zahl(1);
        const double h = prozentual ? H * p.zahl(4) / 100 : p.zahl(2);
        BRISORA_PRUEFE;
        const double rb = platform::RundeHalbGerade(b), rh = platform::RundeHalbGerade(h);
        if (!(rb >= 1 && rh >= 1 && rb <= platform::kGroessteSeite && rh <= platform::kGroessteSeite) ||
            !GroesseMoeglich(static_cast<int64_t>(rb), static_cast<int64_t>(rh)))
            return Ausgang::Ungueltig;
        bild.effectGroesse(static_cast<int32_t>(rb), static_cast<int32_t>(rh));
    } else if (n == "Einfärben") {
        const int32_t hell = p.ganz(1), erhalt = p.ganz(2), farbe = p.ganz(3);
        BRISORA_PRUEFE;
        const album::Rgb rgb = album::ZerlegeFarbe(farbe);
        bild.effectEinfaerben(prog, rgb.rot, rgb.gruen, rgb.blau, hell, erhalt);
    } else if (n == "Drehen") {
        const double a = p.zahl(1);
        BRISORA_PRUEFE;
        if (a != 90 && a != -90)
            return Ausgang::Angewandt;
        bild.effectBildDrehen90power(a == -90 ? 1 : 0, mKopie, prog);
        if (stapel) {
            bild.CreateForOverwrite(mKopie.Width(), mKopie.Height());
            mKopie.PaintPicture(bild.hdc());
        } else {
            mKopie.StretchPicture(bild.hdc(), 0, 0, W, H, 0, 0, mKopie.Width(), mKopie.Height());
        }
    } else if (n == "Wave") {
        const int32_t schritt = p.ganz(1);
        const bool anpassen = stapel ? p.reell(2) != 0 : p.ganz(2) != 0;
        BRISORA_PRUEFE;
        const int32_t c = rund((H + 1) / 2.0);
        if (!anpassen) {
            // The upper part stays; the lower part becomes its waved reflection.
            kopiere(bild);
            mKopie.effectCut(0, 0, 0, c);
            mKopie.effectWaves(schritt, 1, prog);
            mKopie.PaintPicture(bild.hdc(), 0, mKopie.Height());
        } else if (stapel) {
            // The picture over its waved reflection, twice as high.
            if (!GroesseMoeglich(W, int64_t{2} * H))
                return Ausgang::Ungueltig;
            kopiere(bild);
            bild.Create(W, 2 * H);
            mKopie.PaintPicture(bild.hdc(), 0, 0);
            mKopie.effectWaves(schritt, 1, prog);
            mKopie.PaintPicture(bild.hdc(), 0, H);
        } else {
            // The preview keeps its size: the picture squeezed into the top c rows, of which the
            // rows that remain after cutting c off the bottom are shown over their reflection.
            mKopie.Create(W, H);
            bild.StretchPicture(mKopie.hdc(), 0, 0, W, c, 0, 0, W, H);
            mKopie.effectCut(0, 0, 0, c);
            mKopie.PaintPicture(bild.hdc());
            mKopie.effectWaves(schritt, 1, prog);
            mKopie.PaintPicture(bild.hdc(), 0, mKopie.Height());
        }
    } else if (n == "Spiegeln") {
        int32_t art = -1;  // 1 left to right, 0 upside down
        if (stapel) {
            const double m = p.zahl(1);
            art = m == 1 ? 1 : m == 0 ? 0 : -1;
        } else {
            art = p.wahr(1) ? 1 : 0;
        }
        BRISORA_PRUEFE;
        if (art < 0)
            return Ausgang::Angewandt;
        // A negative extent runs backwards from its origin pixel: the last column or row.
        kopiere(bild);
        if (art == 1)
            mKopie.StretchPicture(bild.hdc(), 0, 0, W, H, W - 1, 0, -W, H);
        else
            mKopie.StretchPicture(bild.hdc(), 0, 0, W, H, 0, H - 1, W, -H);
    } else if (n == "Ripple") {
        const int32_t h = p.ganz(1), v = p.ganz(2);
        BRISORA_PRUEFE;
        bild.effectRippleBits(h, v, prog);
    } else if (n == "Neon") {
        const int32_t verschiebung = p.ganz(1), modus = p.ganz(2);
        BRISORA_PRUEFE;
        bild.effectNeon(prog, verschiebung, modus, !stapel);
    } else if (n == "Schärfen") {
        if (stapel) {
            const int32_t staerke = p.ganz(1);
            BRISORA_PRUEFE;
            bild.effectSchaerfen2(prog, staerke);
        } else {
            bild.effectSchaerfenBits(prog);
        }
    } else if (n == "Kachel") {
        const int32_t methode = p.ganz(1), behalten = p.ganz(2);
        BRISORA_PRUEFE;
        if (methode == 0 && behalten == 0 && !GroesseMoeglich(int64_t{2} * W, int64_t{2} * H))
            return Ausgang::Ungueltig;
        bild.effectKachel(methode, behalten, prog);
        if (!stapel && (bild.Width() != W || bild.Height() != H)) {
            kopiere(bild);
            bild.Create(W, H);
            mKopie.StretchPicture(bild.hdc(), 0, 0, W, H, 0, 0, mKopie.Width(), mKopie.Height());
        }
    } else if (n == "Rahmen") {
        const int32_t licht = p.ganz(1), schatten = p.ganz(2), t = p.ganz(3), farbe = p.ganz(4);
        const std::string& textur = p.text(5);
        BRISORA_PRUEFE;
        if (t < 0)
            return Ausgang::Ungueltig;
        kopiere(bild);
        if (textur.empty() || textur == ")")
            bild.effectFarbflaeche(farbe);
        else
            imaging::ZeigeBildDurchDib(bild, textur);
        bild.effectRahmen(licht, schatten, t, 1, prog);
        // A frame as thick as half the picture leaves no inner area (a negative size would mirror).
        const int64_t innenB = int64_t{W} - 2 * int64_t{t}, innenH = int64_t{H} - 2 * int64_t{t};
        if (innenB > 0 && innenH > 0)
            bild.StretchLoadPicture(mKopie.hdc(), t, t, static_cast<int32_t>(innenB), static_cast<int32_t>(innenH), 0,
                                    0, W, H);
    } else if (n == "Gold" || n == "Eis" || n == "Stahl") {
        if (!stapel)
            return Ausgang::Ohne;  // the metallic designs are rendered for the files only
        const int32_t staerke = rund(p.zahl(1));
        BRISORA_PRUEFE;
        const int32_t modus = n == "Gold" ? kMetallGold : n == "Eis" ? kMetallEis : kMetallStahl;
        // Rendered at most 1000 pixels on the longer side and scaled back.
        const double faktor = std::max(W, H) > 1000 ? 1000.0 / std::max(W, H) : 1.0;
        if (faktor < 1)
            bild.effectGroesse(std::max(1, rund(W * faktor)), std::max(1, rund(H * faktor)));
        int32_t status = 0;
        GPX_Metallic(bild.hdc(), bild.hdc(), 4, staerke, modus, status);
        if (faktor < 1)
            bild.effectGroesse(W, H);
    } else {
        return Ausgang::Unbekannt;
    }
#undef BRISORA_PRUEFE
    return Ausgang::Angewandt;
}

std::vector<Problem> WendeListeAn(Anpassung& anpassung, imaging::cDIBSection& bild,
                                  const std::vector<std::string>& zeilen)
{
    std::vector<Problem> probleme;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Ausgang a = anpassung.WendeAn(bild, TeileEintrag(zeilen[i]));
        if (a == Ausgang::Unbekannt || a == Ausgang::Ungueltig)
            probleme.push_back({i, a});
    }
    return probleme;
}

std::string ProblemText(const Problem& problem, const std::string& zeile)
{
    return problem.ausgang == Ausgang::Unbekannt
               ? album::Text("Unbekannte Bildanpassung übergangen: ", "Unknown image adjustment skipped: ") + zeile
               : album::Text("Bildanpassung mit ungültigen Werten übergangen: ",
                             "Image adjustment with invalid values skipped: ") +
                     zeile;
}

}  // namespace editor
