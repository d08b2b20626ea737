/*
 * Draws a picture through a cached copy that already has its colours adjusted. `Render` cleans up
 * the request, has `kopie` return the cached picture or rebuild it when something it depends on
 * has changed, and then places, turns and blends it with the painter. Position, angle and opacity
 * are not part of the cache's key, so changing them costs no rebuild.
 */
#include "controls/imagebox/Zeichner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QPainter>

#include "controls/imagebox/c32bppDIB.h"

namespace bildbox {

const Grauformel& GrauGewichte(int32_t formel)
{
    static constexpr Grauformel kFormeln[] = {
        {0.299f, 0.587f, 0.114f}, {0.213f, 0.715f, 0.072f}, {0.333f, 0.334f, 0.333f}, {0.8f, 0.1f, 0.1f},
        {0.1f, 0.8f, 0.1f},       {0.1f, 0.1f, 0.8f},       {0.45f, 0.45f, 0.1f},     {0.1f, 0.45f, 0.45f},
    };
    // Out-of-range numbers give the nearest formula, so -1 yields formula 0; whether grey is
    // wanted at all is for the caller to test.
    return kFormeln[std::clamp(formel, 0, 7)];
}

namespace {

// Grey by the formula and light as a share of full brightness, on premultiplied pixels: the
// added light is scaled by alpha, so transparent pixels stay transparent.
void faerbe(QImage& bild, int32_t grau, float licht)
{
    const bool mitGrau = grau >= 0 && grau <= 7;
    const Grauformel& g = GrauGewichte(grau);
    // A light of 50 is 127.5 and rounds to 128 steps added at full opacity.
    const int zusatz = static_cast<int>(std::lround(licht * 255.0f / 100.0f));
    for (int y = 0; y < bild.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = z[x];
            const int a = qAlpha(p);
            int r = qRed(p);
            int gr = qGreen(p);
            int b = qBlue(p);
            if (mitGrau) {
                // Rounding must not lift a premultiplied channel above its alpha, hence the cap.
                const int wert = std::min(a, static_cast<int>(g.rot * r + g.gruen * gr + g.blau * b + 0.5f));
                r = gr = b = wert;
            }
            if (zusatz) {
                // With 128 steps, a pixel of alpha 128 gets 64; the clamps then hold each channel
                // between 0 and alpha.
                const int d = zusatz * a / 255;
                r = std::clamp(r + d, 0, a);
                gr = std::clamp(gr + d, 0, a);
                b = std::clamp(b + d, 0, a);
            }
            z[x] = qRgba(r, gr, b, a);
        }
    }
}

}  // namespace

const QImage& Zeichner::kopie(const c32bppDIB& bild, const Zeichenauftrag& a)
{
    // The picture's change counter stands for its pixels, so they need not be compared.
    const bool gleich = mStand == bild.Stand() && mBreite == a.breite && mHoehe == a.hoehe &&
                        mHq == a.hohequalitaet && mGrau == a.grauformel && mLicht == a.licht && !mKopie.isNull();
    if (gleich)
        return mKopie;
    const QImage& q = bild.Bild();
    const bool verkleinert = a.breite < q.width() || a.hoehe < q.height();
    // Reduced with averaging only where that is asked for; otherwise the painter scales.
    if (a.hohequalitaet && verkleinert)
        mKopie = q.scaled(a.breite, a.hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        mKopie = q;
    // The copy may still share its pixels with the source; writing through `scanLine` detaches it
    // first, so the source picture keeps its colours.
    if (a.grauformel >= 0 || a.licht != 0)
        faerbe(mKopie, a.grauformel, a.licht);
    mStand = bild.Stand();
    mBreite = a.breite;
    mHoehe = a.hoehe;
    mHq = a.hohequalitaet;
    mGrau = a.grauformel;
    mLicht = a.licht;
    return mKopie;
}

void Zeichner::Render(QPainter& maler, const c32bppDIB& bild, const Zeichenauftrag& auftrag)
{
    if (auftrag.opacity <= 0 || bild.Leer() || auftrag.breite < 1 || auftrag.hoehe < 1)
        return;
    // 150 draws at 50 percent, while 200 leaves the remainder 0 and draws fully opaque.
    int32_t opacity = std::abs(auftrag.opacity) % 100;
    if (opacity == 0)
        opacity = 100;
    Zeichenauftrag a = auftrag;
    // NaN has to go before the cache is asked: it never equals itself, so the copy would be
    // rebuilt at each repaint.
    if (a.licht > 100 || a.licht < -100 || std::isnan(a.licht))
        a.licht = 0;
    const QImage& q = kopie(bild, a);
    maler.save();
    maler.setOpacity(opacity / 100.0);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, a.hohequalitaet || a.winkel != 0);
    if (a.zentriert) {
        // The origin moves to the centre before the turn, so the rectangle laid around the origin
        // turns about its own middle.
        maler.translate(a.x, a.y);
        if (a.winkel != 0)
            maler.rotate(a.winkel);
        maler.drawImage(QRectF(-a.breite / 2.0, -a.hoehe / 2.0, a.breite, a.hoehe), q);
    } else {
        maler.drawImage(QRectF(a.x, a.y, a.breite, a.hoehe), q);
    }
    maler.restore();
}

}  // namespace bildbox
