// The frame drag: a handle's press, moves and release resize or move the current picture's frame
// in whole preview pixels, keeping the picture's proportions unless distortion is allowed; the
// values a drag leaves alone keep their exact centimetres.

#include <cmath>

#include "album/Eingabe.h"
#include "platform/Zahlen.h"
#include "tools/print/Druckblatt.h"

namespace druck {

namespace {

int32_t ganz(double wert)
{
    return platform::Runde32(wert);
}

}  // namespace

void Druckblatt::Fokus_MouseDown(int32_t, int32_t cursorX, int32_t cursorY)
{
    if (AktBild < 1)
        return;
    ZiehenAktiv = true;
    CursorStartX = cursorX;
    CursorStartY = cursorY;
    const Pixelrahmen p = InPixeln(Image1[AktBild]);
    ZiehStart = {ganz(p.Left), ganz(p.Top), ganz(p.Width), ganz(p.Height)};
    ZiehStartRahmen = Image1[AktBild];
    FokusVisible = false;
}

void Druckblatt::Fokus_MouseMove(int32_t index, int32_t cursorX, int32_t cursorY)
{
    if (!ZiehenAktiv || index < 0 || index > 8)
        return;
    const Pixelrahmen p = InPixeln(Image1[AktBild]);
    int32_t l = ganz(p.Left), t = ganz(p.Top), w = ganz(p.Width), h = ganz(p.Height);
    const int32_t dx = cursorX - CursorStartX, dy = cursorY - CursorStartY;

    const bool linkeKante = index == 0 || index == 6 || index == 7;
    const bool rechteKante = index == 2 || index == 3 || index == 4;
    const bool obereKante = index == 0 || index == 1 || index == 2;
    const bool untereKante = index == 4 || index == 5 || index == 6;
    if (linkeKante) {
        w = ZiehStart.Width - dx;
        if (w <= 10) {
            w = 10;
            l = ZiehStart.Left + ZiehStart.Width - 10;
        } else {
            l = ZiehStart.Left + dx;
        }
    }
    if (rechteKante) {
        w = ZiehStart.Width + dx;
        if (w <= 10)
            w = 10;
    }
    if (obereKante) {
        h = ZiehStart.Height - dy;
        if (h <= 10) {
            h = 10;
            t = ZiehStart.Top + ZiehStart.Height - 10;
        } else {
            t = ZiehStart.Top + dy;
        }
    }
    if (untereKante) {
        h = ZiehStart.Height + dy;
        if (h <= 10)
            h = 10;
    }
    if (index == 8) {
        l = ZiehStart.Left + dx;
        t = ZiehStart.Top + dy;
    }

    if (index < 8 && chkVerzerrungZulassen == 0) {
        const int32_t ob = ganz(OrgBreite[AktBild]), oh = ganz(OrgHoehe[AktBild]);
        const bool ecke = index % 2 == 0;
        const int modus = ecke ? 3 : (index == 1 || index == 5) ? 2 : 1;
        const platform::Bildgroesse n = album::BerechneBildGroesse(w, h, ob, oh, modus, false).groesse;
        if (ecke) {
            // The corner opposite the handle stays where it is.
            if (linkeKante && n.breite > w)
                l -= n.breite - w;
            if (obereKante && n.hoehe > h)
                t -= n.hoehe - h;
        } else if (modus == 2) {
            l -= ganz((n.breite - w) / 2.0);
        }
        w = n.breite;
        h = n.hoehe;
    }
    // The values the drag did not change keep what the user typed, not their preview pixels.
    Rahmen neu = InCm(Pixelrahmen{double(l), double(t), double(w), double(h)});
    if (l == ZiehStart.Left)
        neu.Left = ZiehStartRahmen.Left;
    if (t == ZiehStart.Top)
        neu.Top = ZiehStartRahmen.Top;
    if (w == ZiehStart.Width)
        neu.Width = ZiehStartRahmen.Width;
    if (h == ZiehStart.Height)
        neu.Height = ZiehStartRahmen.Height;
    Image1[AktBild] = neu;
    AktualisiereDaten();
}

void Druckblatt::Fokus_MouseUp(int32_t)
{
    if (!ZiehenAktiv)
        return;
    ZiehenAktiv = false;
    speichereVonRahmen(AktBild);
    Image1_Click(AktBild);
}

}  // namespace druck
