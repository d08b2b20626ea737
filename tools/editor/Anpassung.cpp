/*
 * Applies one textual adjustment entry, or a whole list of them, to a picture held in memory. The
 * entry's name is looked up in a table of row functions; the row found converts its parameters
 * through a reader that remembers the first failure, and touches the picture only if there was
 * none. Inside the rows the run, preview or batch, decides which variant of an effect is used and
 * how a result of another size is fitted. Rows that still need the old pixels borrow one scratch
 * section from the engine. The list functions repeat this line by line and collect the refusals.
 */
#include "tools/editor/Anpassung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "imaging/BildDurchDib.h"
#include "imaging/Bildladen.h"
#include "imaging/filter/mFilterG.h"
#include "platform/Bitmap.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"
#include "tools/editor/BrisEff.h"

namespace editor {

std::optional<double> Reell(std::string_view text)
{
    text = platform::Trimme(text);
    // `std::from_chars` takes a minus but no plus, so "+90" must lose its sign here or it would be
    // refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The number has to fill the whole text: "12px" fails although 12 was read from it. The finite
    // test turns away "inf" and "nan", which `from_chars` accepts.
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

void KachleRahmenbild(imaging::cDIBSection& ziel, const std::string& textur, const platform::Ladeumgebung& umgebung)
{
    imaging::cDIBSection kachel;
    kachel.CreateFromPicture(imaging::LadeBildDatei(textur, umgebung).bild);
    imaging::ZeigeBildDurchDib(ziel, kachel);
}

std::optional<int32_t> Ganz(std::string_view text)
{
    const std::optional<double> wert = Reell(text);
    if (!wert)
        return std::nullopt;
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    const double r = platform::RundeHalbGerade(*wert);
    // The range is judged while the value is still a double, because converting one that does not
    // fit into int32_t is undefined.
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<uint8_t> Byte(std::string_view text)
{
    // Rounding comes before the range check: "255.4" still counts as 255, while "255.5" becomes
    // 256 and is refused.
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
    // A number is compared unrounded, so "0.4" is true here although `Ganz` would make 0 of it.
    const std::optional<double> wert = Reell(text);
    if (!wert)
        return std::nullopt;
    return *wert != 0;
}

bool GroesseMoeglich(int64_t breite, int64_t hoehe)
{
    // Both sides are bounded before anything is multiplied, so callers may pass a doubled or
    // otherwise unchecked size.
    if (breite < 1 || hoehe < 1 || breite > platform::kGroessteSeite || hoehe > platform::kGroessteSeite)
        return false;
    // A row takes three bytes a pixel, filled up to a multiple of four: a width of 5 needs 15
    // bytes and occupies 16.
    const int64_t zeile = (breite * 3 + 3) & ~int64_t{3};
    return static_cast<uint64_t>(zeile * hoehe) <= platform::kGroessteBitmap;
}

namespace anpassungszeilen {

// A size an entry gives the batch picture: one that can be made and within the batch's bound.
bool stapelgroesseMoeglich(bool stapel, int64_t breite, int64_t hoehe)
{
    // The area is multiplied only once both sides have passed the first test. The bound itself is
    // still allowed, and in the preview only the bitmap's own limits count.
    return GroesseMoeglich(breite, hoehe) && (!stapel || breite * hoehe <= kGroessteStapelflaeche);
}

// Reads an entry's parameters; the first one that is missing or cannot be converted marks the
// entry as invalid, and every later read gives a harmless value.
class Leser {
public:
    // Only a reference to the entry is kept, so the entry has to outlive the reader and everything
    // obtained from `text`.
    explicit Leser(const Eintrag& e) : mE(e) {}
    [[nodiscard]] bool ok() const { return mOk; }

    // `k` counts from 1, as in p1, p2 of the entry. The result is a reference, either into the
    // entry or to the static empty string, so it stays usable after a failed read too.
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
    // The substitute is written as `uint8_t{0}` because a plain 0 is an int, and `T` could then
    // not be deduced alike from both arguments.
    uint8_t byte(size_t k) { return pruefe(Byte(text(k)), uint8_t{0}); }
    bool wahr(size_t k) { return pruefe(Wahrheit(text(k)), false); }
    double reell(size_t k) { return pruefe(Reell(text(k)), 0.0); }
    // The number at the start of the text, 0 for none; never invalid once the parameter is there.
    double zahl(size_t k) { return platform::Val(text(k)); }

private:
    template <typename T>
    T pruefe(const std::optional<T>& wert, T ersatz)
    {
        // The flag only ever falls. A good parameter read later cannot make up for a bad one, so a
        // row may read them all and ask `ok` once at the end.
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

// What a row works on: the picture, the entry's parameters, the run, and the scratch section.
struct Aufruf {
    imaging::cDIBSection& bild;
    Leser& p;
    int32_t& prog;
    bool stapel;
    // The size before the entry acts. Rows that remake or resize the picture go on using it as the
    // original measure.
    int32_t W, H;
    // Between entries this still holds whatever the last row left in it, so a row has to fill it
    // before reading from it.
    imaging::cDIBSection& kopie;
    const std::function<void(double ms)>& helligkeitGemessen;
    const platform::Ladeumgebung& umgebung;
};

// The scratch section becomes a copy of the picture.
void kopiere(const imaging::cDIBSection& bild, imaging::cDIBSection& kopie)
{
    // The scratch section takes exactly the picture's size, so painting the picture into it covers
    // it completely.
    kopie.CreateForOverwrite(bild.Width(), bild.Height());
    bild.PaintPicture(kopie.hdc());
}

// Every row reads its parameters first; the effect runs only when all of them were valid.
template <typename Effekt>
Ausgang wennGueltig(const Leser& p, Effekt effekt)
{
    // The effect is handed over as a callable so that nothing of it runs before this check. One
    // that finds nothing to do for its values still counts as `Angewandt`.
    if (!p.ok())
        return Ausgang::Ungueltig;
    effekt();
    return Ausgang::Angewandt;
}

Ausgang weichZ(Aufruf& a)
{
    const int32_t staerke = a.p.ganz(1);
    return wennGueltig(a.p, [&] { a.bild.effectWeichzeichnen(a.prog, staerke); });
}

Ausgang redNoise(Aufruf& a)
{
    const int32_t r = a.p.ganz(1), u = a.p.ganz(2), o = a.p.ganz(3), m = a.p.ganz(4);
    return wennGueltig(a.p, [&] { a.bild.EffectReduceNoise(a.prog, r, u, o, m, false); });
}

Ausgang button(Aufruf& a)
{
    const int32_t l = a.p.ganz(1), s = a.p.ganz(2), d = a.p.ganz(3);
    return wennGueltig(a.p, [&] { a.bild.effectButtonize(l, s, d, a.prog); });
}

Ausgang color(Aufruf& a)
{
    const int32_t s = a.p.ganz(1), maske = a.p.ganz(2);
    return wennGueltig(a.p, [&] { a.bild.effectFarbeSaturation(s, maske, a.prog); });
}

Ausgang blureffect(Aufruf& a)
{
    // No parameter is read here, so this row cannot come out as `Ungueltig`; whatever stands in
    // the brackets is ignored.
    imaging::WendeFilterAn(3, a.bild.hDib(), 0, a.prog);
    return Ausgang::Angewandt;
}

Ausgang zufall(Aufruf& a)
{
    a.bild.effectRandomiseBits(a.prog, false);
    return Ausgang::Angewandt;
}

Ausgang kontrast(Aufruf& a)
{
    const int32_t k = a.p.ganz(1);
    return wennGueltig(a.p, [&] { a.bild.effectKontrastBits(k, a.prog); });
}

Ausgang schwarzWeiss(Aufruf& a)
{
    const uint8_t schwelle = a.p.byte(1);
    return wennGueltig(a.p, [&] { a.bild.effectBlackAndWhite(schwelle, a.prog); });
}

Ausgang dreiD(Aufruf& a)
{
    const int32_t teiler = a.p.ganz(1);
    return wennGueltig(a.p, [&] { a.bild.effect3D(a.prog, teiler); });
}

Ausgang frostglas(Aufruf& a)
{
    const int32_t menge = a.p.ganz(1);
    return wennGueltig(a.p, [&] { a.bild.effectFrostglas(menge, a.prog); });
}

Ausgang swPhoto(Aufruf& a)
{
    a.bild.effectGrayBits(a.prog);
    return Ausgang::Angewandt;
}

Ausgang emboss(Aufruf& a)
{
    a.bild.effectEmbossBits(a.prog);
    return Ausgang::Angewandt;
}

Ausgang negativ(Aufruf& a)
{
    // The batch inverts as the preview showed, so the files match what the user tried.
    a.bild.effectInvert();
    return Ausgang::Angewandt;
}

Ausgang helligkeit(Aufruf& a)
{
    const int32_t wert = a.p.ganz(1);
    // The `&&` keeps the preview from reading p2 at all, so an entry without it still works there
    // but is invalid in the batch. Only exactly 1 picks the slower variant.
    const bool genau = a.stapel && a.p.reell(2) == 1;
    return wennGueltig(a.p, [&] {
        if (!a.stapel) {
            a.bild.effectBrightnessBitsFast(wert, a.prog);
            return;
        }
        // A steady clock is used because setting the system time during the effect must not
        // distort the measured span.
        const auto start = std::chrono::steady_clock::now();
        if (genau)
            a.bild.effectBrightnessBits(wert, a.prog);
        else
            a.bild.effectBrightnessBitsFast(wert, a.prog);
        // Calling an empty `std::function` throws, so the time is dropped when nobody has asked
        // for it.
        if (a.helligkeitGemessen)
            a.helligkeitGemessen(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
}

Ausgang intensiv(Aufruf& a)
{
    const int32_t faktor = a.p.ganz(1);
    return wennGueltig(a.p, [&] { a.bild.effectIntensiv(faktor, a.prog); });
}

Ausgang gamma(Aufruf& a)
{
    const int32_t wert = a.p.ganz(1);
    return wennGueltig(a.p, [&] { a.bild.effectGamma(wert, a.prog); });
}

Ausgang groesse(Aufruf& a)
{
    if (!a.stapel)
        return Ausgang::Ohne;
    // p5 decides which pair is read: p3 and p4 as percentages of the current size, or p1 and p2 as
    // pixels. With a width of 1600 and 50 in p3 the new width is 800.
    const bool prozentual = a.p.wahr(5);
    const double b = prozentual ? a.W * a.p.zahl(3) / 100 : a.p.zahl(1);
    const double h = prozentual ? a.H * a.p.zahl(4) / 100 : a.p.zahl(2);
    if (!a.p.ok())
        return Ausgang::Ungueltig;
    const double rb = platform::RundeHalbGerade(b), rh = platform::RundeHalbGerade(h);
    // The negated form also catches a NaN, for which every comparison is false. The limits are
    // tested on the doubles, since only then is the conversion to int64_t sure to fit.
    if (!(rb >= 1 && rh >= 1 && rb <= platform::kGroessteSeite && rh <= platform::kGroessteSeite) ||
        !stapelgroesseMoeglich(true, static_cast<int64_t>(rb), static_cast<int64_t>(rh)))
        return Ausgang::Ungueltig;
    a.bild.effectGroesse(static_cast<int32_t>(rb), static_cast<int32_t>(rh));
    return Ausgang::Angewandt;
}

Ausgang einfaerben(Aufruf& a)
{
    const int32_t hell = a.p.ganz(1), erhalt = a.p.ganz(2), farbe = a.p.ganz(3);
    return wennGueltig(a.p, [&] {
        const platform::Rgb rgb = platform::ZerlegeFarbe(farbe);
        a.bild.effectEinfaerben(a.prog, rgb.rot, rgb.gruen, rgb.blau, hell, erhalt);
    });
}

Ausgang drehen(Aufruf& a)
{
    const double winkel = a.p.zahl(1);
    return wennGueltig(a.p, [&] {
        // Any other angle leaves the picture as it is, and the entry still counts as applied.
        if (winkel != 90 && winkel != -90)
            return;
        // The turned picture arrives in the scratch section. -90, which the entry builder writes
        // for a turn to the left, selects 1.
        a.bild.effectBildDrehen90power(winkel == -90 ? 1 : 0, a.kopie, a.prog);
        if (a.stapel) {
            // The section is remade with the sides swapped, for instance 1600 x 900 as 900 x 1600,
            // before the turned picture is painted into it.
            a.bild.CreateForOverwrite(a.kopie.Width(), a.kopie.Height());
            a.kopie.PaintPicture(a.bild.hdc());
        } else {
            a.kopie.StretchPicture(a.bild.hdc(), 0, 0, a.W, a.H, 0, 0, a.kopie.Width(), a.kopie.Height());
        }
    });
}

Ausgang wave(Aufruf& a)
{
    const int32_t schritt = a.p.ganz(1);
    const bool anpassen = a.stapel ? a.p.reell(2) != 0 : a.p.ganz(2) != 0;
    if (!a.p.ok())
        return Ausgang::Ungueltig;
    const int32_t W = a.W, H = a.H;
    // The number of rows given up at the bottom, half the height rounded. With H = 101 it is 51,
    // so 50 rows remain and their reflection starts at row 50.
    const int32_t c = rund((H + 1) / 2.0);
    if (!anpassen) {
        // The upper part stays; the lower part becomes its waved reflection.
        kopiere(a.bild, a.kopie);
        a.kopie.effectCut(0, 0, 0, c);
        a.kopie.effectWaves(schritt, 1, a.prog);
        a.kopie.PaintPicture(a.bild.hdc(), 0, a.kopie.Height());
    } else if (a.stapel) {
        // The picture over its waved reflection, twice as high.
        if (!stapelgroesseMoeglich(true, W, int64_t{2} * H))
            return Ausgang::Ungueltig;
        // The copy has to come before `Create`, which makes the picture section anew at double
        // height. The size was checked ahead of both, so a refusal leaves the picture untouched.
        kopiere(a.bild, a.kopie);
        a.bild.Create(W, 2 * H);
        // The copy is painted in its plain state first, because the wave effect then changes it in
        // place for the lower half.
        a.kopie.PaintPicture(a.bild.hdc(), 0, 0);
        a.kopie.effectWaves(schritt, 1, a.prog);
        a.kopie.PaintPicture(a.bild.hdc(), 0, H);
    } else {
        // The preview keeps its size: the picture squeezed into the top c rows, of which the
        // rows that remain after cutting c off the bottom are shown over their reflection.
        a.kopie.Create(W, H);
        a.bild.StretchPicture(a.kopie.hdc(), 0, 0, W, c, 0, 0, W, H);
        a.kopie.effectCut(0, 0, 0, c);
        // Painted before the waves for the same reason as in the batch: afterwards the scratch
        // section holds only the reflection.
        a.kopie.PaintPicture(a.bild.hdc());
        a.kopie.effectWaves(schritt, 1, a.prog);
        a.kopie.PaintPicture(a.bild.hdc(), 0, a.kopie.Height());
    }
    return Ausgang::Angewandt;
}

Ausgang spiegeln(Aufruf& a)
{
    int32_t art = -1;  // 1 left to right, 0 upside down
    if (a.stapel) {
        const double m = a.p.zahl(1);
        // A number other than 1 or 0 becomes -1, which further down means no mirroring; it is not
        // reported as invalid.
        art = m == 1 ? 1 : m == 0 ? 0 : -1;
    } else {
        art = a.p.wahr(1) ? 1 : 0;
    }
    return wennGueltig(a.p, [&] {
        if (art < 0)
            return;
        // A negative extent runs backwards from its origin pixel: the last column or row.
        const int32_t W = a.W, H = a.H;
        // Source and target must be two sections, or pixels would be overwritten before they are
        // read. With W = 4 the source starts at column 3 with extent -4 and supplies columns 3, 2,
        // 1, 0.
        kopiere(a.bild, a.kopie);
        if (art == 1)
            a.kopie.StretchPicture(a.bild.hdc(), 0, 0, W, H, W - 1, 0, -W, H);
        else
            a.kopie.StretchPicture(a.bild.hdc(), 0, 0, W, H, 0, H - 1, W, -H);
    });
}

Ausgang ripple(Aufruf& a)
{
    const int32_t h = a.p.ganz(1), v = a.p.ganz(2);
    return wennGueltig(a.p, [&] { a.bild.effectRippleBits(h, v, a.prog); });
}

Ausgang neon(Aufruf& a)
{
    const int32_t verschiebung = a.p.ganz(1), modus = a.p.ganz(2);
    return wennGueltig(a.p, [&] { a.bild.effectNeon(a.prog, verschiebung, modus, !a.stapel); });
}

Ausgang schaerfen(Aufruf& a)
{
    // The preview returns before p1 is read, so a missing or unreadable strength shows up only in
    // the batch.
    if (!a.stapel) {
        a.bild.effectSchaerfenBits(a.prog);
        return Ausgang::Angewandt;
    }
    const int32_t staerke = a.p.ganz(1);
    return wennGueltig(a.p, [&] { a.bild.effectSchaerfen2(a.prog, staerke); });
}

Ausgang kachel(Aufruf& a)
{
    const int32_t methode = a.p.ganz(1), behalten = a.p.ganz(2);
    if (!a.p.ok())
        return Ausgang::Ungueltig;
    const int32_t W = a.W, H = a.H;
    // Only this combination is expected to double both sides, so only here is the doubled size
    // tested, and before the effect has altered anything. The factors are 64-bit so that doubling
    // cannot overflow.
    if (methode == 0 && behalten == 0 && !stapelgroesseMoeglich(a.stapel, int64_t{2} * W, int64_t{2} * H))
        return Ausgang::Ungueltig;
    a.bild.effectKachel(methode, behalten, a.prog);
    // If the effect enlarged the preview, the result is saved to the scratch section, the picture
    // gets its old size back and the tiles are scaled into it.
    if (!a.stapel && (a.bild.Width() != W || a.bild.Height() != H)) {
        kopiere(a.bild, a.kopie);
        a.bild.Create(W, H);
        a.kopie.StretchPicture(a.bild.hdc(), 0, 0, W, H, 0, 0, a.kopie.Width(), a.kopie.Height());
    }
    return Ausgang::Angewandt;
}

Ausgang rahmen(Aufruf& a)
{
    const int32_t licht = a.p.ganz(1), schatten = a.p.ganz(2), t = a.p.ganz(3), farbe = a.p.ganz(4);
    const std::string& textur = a.p.text(5);
    // A negative thickness would put the inner area outside the picture and make it larger than
    // the picture, so it is refused like an unreadable value.
    if (!a.p.ok() || t < 0)
        return Ausgang::Ungueltig;
    const int32_t W = a.W, H = a.H;
    // The original is set aside first, since the background and the frame are drawn over the whole
    // picture; at the end it returns, scaled down, inside the frame.
    kopiere(a.bild, a.kopie);
    if (textur.empty() || textur == ")")
        a.bild.effectFarbflaeche(farbe);
    else
        KachleRahmenbild(a.bild, textur, a.umgebung);
    a.bild.effectRahmen(licht, schatten, t, 1, a.prog);
    // A frame as thick as half the picture leaves no inner area (a negative size would mirror).
    const int64_t innenB = int64_t{W} - 2 * int64_t{t}, innenH = int64_t{H} - 2 * int64_t{t};
    // With W = 800 and t = 20 the inner width is 760; with t = 400 it is 0 and only the frame is
    // left. The calculation is 64-bit because twice a large `t` would overflow 32 bits.
    if (innenB > 0 && innenH > 0)
        a.bild.StretchLoadPicture(a.kopie.hdc(), t, t, static_cast<int32_t>(innenB), static_cast<int32_t>(innenH), 0,
                                  0, W, H);
    return Ausgang::Angewandt;
}

template <int32_t Modus>
Ausgang metallisch(Aufruf& a)
{
    // This comes before any parameter is read, so the preview does not report a bad strength
    // either.
    if (!a.stapel)
        return Ausgang::Ohne;  // the metallic designs are rendered for the files only
    const int32_t staerke = rund(a.p.zahl(1));
    return wennGueltig(a.p, [&] {
        const int32_t W = a.W, H = a.H;
        // Rendered at most 1000 pixels on the longer side and scaled back.
        const double faktor = std::max(W, H) > 1000 ? 1000.0 / std::max(W, H) : 1.0;
        // A picture of 4000 x 3000 gets the factor 0.25 and is rendered at 1000 x 750. The lower
        // limit of 1 matters for very narrow pictures: 5000 x 2 would otherwise round to a height
        // of 0.
        if (faktor < 1)
            a.bild.effectGroesse(std::max(1, rund(W * faktor)), std::max(1, rund(H * faktor)));
        int32_t status = 0;
        GPX_Metallic(a.bild.hdc(), a.bild.hdc(), 4, staerke, Modus, status);
        // The saved `W` and `H` are used rather than dividing by the factor, so rounding on the
        // way down cannot change the final size.
        if (faktor < 1)
            a.bild.effectGroesse(W, H);
    });
}

using Zeile = std::pair<std::string_view, Ausgang (*)(Aufruf&)>;

// The adjustments by the names their entries carry.
constexpr std::array kZeilen{
    Zeile{"WeichZ", weichZ},
    Zeile{"RedNoise", redNoise},
    Zeile{"Button", button},
    Zeile{"Color", color},
    Zeile{"Blureffect", blureffect},
    Zeile{"Zufall", zufall},
    Zeile{"Kontrast", kontrast},
    Zeile{"Schwarz/Weiss", schwarzWeiss},
    Zeile{"3D Effekt", dreiD},
    Zeile{"Frost-Glas", frostglas},
    Zeile{"SW-Photo", swPhoto},
    Zeile{"Emboss", emboss},
    Zeile{"Negativ", negativ},
    Zeile{"Helligkeit", helligkeit},
    Zeile{"Intensiv", intensiv},
    Zeile{"Gamma", gamma},
    Zeile{"Größe", groesse},
    Zeile{"Einfärben", einfaerben},
    Zeile{"Drehen", drehen},
    Zeile{"Wave", wave},
    Zeile{"Spiegeln", spiegeln},
    Zeile{"Ripple", ripple},
    Zeile{"Neon", neon},
    Zeile{"Schärfen", schaerfen},
    Zeile{"Kachel", kachel},
    Zeile{"Rahmen", rahmen},
    Zeile{"Gold", metallisch<kMetallGold>},
    Zeile{"Eis", metallisch<kMetallEis>},
    Zeile{"Stahl", metallisch<kMetallStahl>},
};

}  // namespace anpassungszeilen

Ausgang Anpassung::WendeAn(imaging::cDIBSection& bild, const Eintrag& eintrag)
{
    if (eintrag.name.empty())
        return Ausgang::Ohne;
    // Checked before the name is looked up, so on a section without a picture even an unknown name
    // gives `Ohne`.
    if (!bild.hdc())
        return Ausgang::Ohne;
    using anpassungszeilen::kZeilen;
    // The comparison is exact, including case and umlauts, so a name written by the entry builders
    // has to match its table row letter for letter.
    const auto zeile = std::ranges::find(kZeilen, std::string_view(eintrag.name), &anpassungszeilen::Zeile::first);
    if (zeile == kZeilen.end())
        return Ausgang::Unbekannt;
    anpassungszeilen::Leser p(eintrag);
    // The call holds references to locals and members and lives only until the row returns. Width
    // and height are taken afresh for each entry, so an entry sees the size the previous one left.
    anpassungszeilen::Aufruf aufruf{bild, p, mFortschritt, mLauf == Lauf::Stapel, bild.Width(), bild.Height(),
                                   mKopie, helligkeitGemessen, mUmgebung};
    return zeile->second(aufruf);
}

std::optional<size_t> ZuGrosseStapelgroesse(const std::vector<std::string>& zeilen)
{
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Eintrag e = TeileEintrag(zeilen[i]);
        // `p` counts from 0 here, so `p[4]` is the p5 of the rows. An unreadable truth value is
        // treated like a percentage and passed over; the row itself will call it invalid.
        if (e.name != "Größe" || e.p.size() < 5 || Wahrheit(e.p[4]).value_or(true))
            continue;  // a share of the picture's own size is judged at the picture
        const double b = platform::RundeHalbGerade(platform::Val(e.p[0]));
        const double h = platform::RundeHalbGerade(platform::Val(e.p[1]));
        // The product is formed in double, so huge numbers cannot overflow. 20000 x 6000 gives 120
        // million and is reported, while 10000 x 10000 hits the bound exactly and passes.
        if (b >= 1 && h >= 1 && b * h > static_cast<double>(kGroessteStapelflaeche))
            return i;
    }
    return std::nullopt;
}

std::vector<Problem> WendeListeAn(Anpassung& anpassung, imaging::cDIBSection& bild,
                                  const std::vector<std::string>& zeilen)
{
    std::vector<Problem> probleme;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // Entries build on each other: each works on what the ones before it made of the picture.
        // `Ohne` is not a problem, so blank lines and entries left out by this run stay
        // unreported.
        const Ausgang a = anpassung.WendeAn(bild, TeileEintrag(zeilen[i]));
        if (a == Ausgang::Unbekannt || a == Ausgang::Ungueltig)
            probleme.push_back({i, a});
    }
    return probleme;
}

std::string ProblemText(const Problem& problem, const std::string& zeile)
{
    // Every outcome other than `Unbekannt` gets the text about invalid values, so this is meant
    // only for the problems that `WendeListeAn` returns.
    return problem.ausgang == Ausgang::Unbekannt
               ? album::Text("Unbekannte Bildanpassung übergangen: ", "Unknown image adjustment skipped: ") + zeile
               : album::Text("Bildanpassung mit ungültigen Werten übergangen: ",
                             "Image adjustment with invalid values skipped: ") +
                     zeile;
}

}  // namespace editor
