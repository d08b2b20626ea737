/*
 * Places a seam's right picture over the left one on a white canvas and shows their overlap half
 * and half. The first display waits for both pictures; until it has run, buttons and mouse do
 * nothing. The buttons read the text boxes, change X or Y and redraw through SetPicture, while a
 * drag works the other way and fills the boxes from the picture's place. Both paths keep mLetztesX
 * and mLetztesY as the last placed values, which stand in when a box holds no number.
 */
#include "tools/panorama/Nahteditor.h"

#include <algorithm>
#include <cstring>

#include "album/Eingabe.h"
#include "platform/Zahlen.h"

namespace panowerk {
namespace {

constexpr int32_t kRand = 20;

// The number a coordinate field holds; nothing while it holds none it takes.
std::optional<int32_t> Ganzzahl(const std::string& text)
{
    return album::FeldGanzzahl(text, Nahteditor::kKoordinate);
}

}  // namespace

Nahteditor::Nahteditor(std::unique_ptr<imaging::cDIBSection> links, std::unique_ptr<imaging::cDIBSection> rechts,
                       int32_t altX, int32_t altY)
    : lblXAlt(std::to_string(altX)), lblYAlt(std::to_string(altY)), mLinks(std::move(links)),
      mRechts(std::move(rechts))
{
}

void Nahteditor::SetzeLeinwand(int32_t breite, int32_t hoehe)
{
    // A size of 0 or less still asks for one pixel. The recreated canvas has to be drawn again, so
    // the last placed values go back through SetPicture.
    mLeinwand.Create(std::max(breite, 1), std::max(hoehe, 1));
    if (mAngezeigt) {
        int32_t x = mLetztesX;
        int32_t y = mLetztesY;
        SetPicture(x, y);
    }
}

void Nahteditor::Leere()
{
    if (!mLeinwand.m_lPtr())
        return;
    std::memset(mLeinwand.m_lPtr(), 0xFF, static_cast<size_t>(mLeinwand.BytesPerScanLine()) * mLeinwand.Height());
    mLinks->PaintPicture(mLeinwand.hdc(), kRand, kRand);
}

void Nahteditor::Timer1_Timer()
{
    // A call that comes before either picture has pixels leaves the first display to a later one.
    // Once it has run, further calls return here and cannot undo a placement.
    if (mAngezeigt || !mLinks->m_lPtr() || !mRechts->m_lPtr())
        return;
    mAngezeigt = true;
    const int32_t wl = mLinks->Width();
    BildRahmen[0] = {kRand, kRand, wl, mLinks->Height()};
    BildRahmen[1] = {wl + 2 * kRand, kRand, mRechts->Width(), mRechts->Height()};
    mRechtsBild = mRechts->Picture();
    Leere();
    mRechts->PaintPicture(mLeinwand.hdc(), wl + 2 * kRand, kRand);
}

void Nahteditor::Mische(int32_t breite)
{
    // The band cannot be wider than the right picture it is mixed with.
    const int32_t w = std::min(breite, BildRahmen[1].Width);
    // The width is 0 or less when X lies at or beyond the left picture's right edge, and then
    // there is no band.
    if (w < 1 || !mMischDIB.Create(w, BildRahmen[1].Height))
        return;
    // The canvas already shows the left picture on top here, so this copy brings the left half of
    // the mix and the blending adds the right one. Both pictures must therefore be painted before
    // this runs.
    mMischDIB.LoadPictureBlt(mLeinwand.hdc(), BildRahmen[1].Left, BildRahmen[1].Top);
    int32_t fortschritt = 0;
    mMischDIB.effectAlphaBlending(50, mRechtsBild, fortschritt);
    mMischDIB.PaintPicture(mLeinwand.hdc(), BildRahmen[1].Left, BildRahmen[1].Top);
}

void Nahteditor::SetPicture(int32_t& X, int32_t& Y)
{
    if (!mAngezeigt)
        return;
    const int32_t wl = BildRahmen[0].Width;
    // Keeps the right picture from vanishing upwards. With a left height of 300, Y -301 becomes
    // -280, and the box shows the corrected value.
    if (int64_t{Y} + BildRahmen[0].Height < 0) {
        Y = kRand - BildRahmen[0].Height;
        txtY = std::to_string(Y);
    }
    // Kept after the correction of Y, so a later redraw starts from what was really drawn.
    mLetztesX = X;
    mLetztesY = Y;
    Leere();
    if (X <= 0) {
        // Side by side, as the first display shows X 0: no band.
        BildRahmen[1].Left = wl + 2 * kRand;
        BildRahmen[1].Top = Y + kRand;
        mRechts->PaintPicture(mLeinwand.hdc(), BildRahmen[1].Left, BildRahmen[1].Top);
        return;
    }
    BildRahmen[1].Left = X + kRand;
    BildRahmen[1].Top = Y + kRand;
    // The right picture goes first and the left one over it, as Mische expects. With a left width
    // of 600 and X 480 the right picture starts at canvas column 500 and the band is 120 wide.
    mRechts->PaintPicture(mLeinwand.hdc(), X + kRand, Y + kRand);
    mLinks->PaintPicture(mLeinwand.hdc(), kRand, kRand);
    Mische(wl - X);
}

int32_t Nahteditor::LiesX()
{
    if (const auto x = Ganzzahl(txtX))
        return *x;
    txtX = std::to_string(mLetztesX);
    return mLetztesX;
}

int32_t Nahteditor::LiesY()
{
    if (const auto y = Ganzzahl(txtY))
        return *y;
    txtY = std::to_string(mLetztesY);
    return mLetztesY;
}

void Nahteditor::cmdXMinus_Click()
{
    if (!mAngezeigt)
        return;
    int32_t x = LiesX();
    int32_t y = LiesY();
    // Going down, X stops at 20. From 0 it enters at the far end: with a left width of 600 it
    // becomes 599, a band of one column.
    if (x > kRand)
        --x;
    else if (x == 0)
        x = BildRahmen[0].Width - 1;
    txtX = std::to_string(x);
    SetPicture(x, y);
}

void Nahteditor::cmdXPlus_Click()
{
    if (!mAngezeigt)
        return;
    int32_t x = LiesX();
    int32_t y = LiesY();
    // Going up, X runs in a ring: with a left width of 600 it passes 599, 600, 0, 20, 21.
    if (x < BildRahmen[0].Width)
        x = x == 0 ? kRand : x + 1;
    else
        x = 0;
    txtX = std::to_string(x);
    SetPicture(x, y);
}

void Nahteditor::cmdYMinus_Click()
{
    if (!mAngezeigt)
        return;
    int32_t x = LiesX();
    int32_t y = LiesY() - 1;
    // Side by side there is no overlap to judge an offset by, so X 0 gives way to a band of one
    // column.
    if (x == 0)
        x = BildRahmen[0].Width - 1;
    txtX = std::to_string(x);
    // Written before SetPicture, which may correct Y and must have the last word in the box.
    txtY = std::to_string(y);
    SetPicture(x, y);
}

void Nahteditor::cmdYPlus_Click()
{
    if (!mAngezeigt)
        return;
    int32_t x = LiesX();
    int32_t y = LiesY() + 1;
    if (x == 0)
        x = BildRahmen[0].Width - 1;
    txtX = std::to_string(x);
    txtY = std::to_string(y);
    SetPicture(x, y);
}

void Nahteditor::cmdUebernehmeAlt_Click()
{
    if (!mAngezeigt)
        return;
    // The stored values take the same way as typed ones, so one outside kKoordinate falls back to
    // the last placed value.
    txtX = lblXAlt;
    txtY = lblYAlt;
    int32_t x = LiesX();
    int32_t y = LiesY();
    SetPicture(x, y);
}

bool Nahteditor::UeberRechtemBild(float x, float y) const
{
    return BildRahmen[1].Contains(x, y);
}

bool Nahteditor::Picture1_MouseDown(float x, float y)
{
    if (!mAngezeigt)
        return false;
    MausX = platform::Runde32(x);
    MausY = platform::Runde32(y);
    if (!UeberRechtemBild(x, y))
        return false;
    // The grip is the mouse's distance from the picture's corner; subtracting it on each move
    // keeps the picture from jumping under the pointer.
    GreifX = platform::Runde32(x - BildRahmen[1].Left);
    GreifY = platform::Runde32(y - BildRahmen[1].Top);
    // Must be set before the call below, since Picture1_MouseMove returns at once without it.
    Ziehen = true;
    BildRahmen[1].Left = MausX - GreifX;
    BildRahmen[1].Top = MausY - GreifY;
    Picture1_MouseMove(x, y);
    return true;
}

bool Nahteditor::Picture1_MouseMove(float x, float y)
{
    if (!Ziehen)
        return false;
    bool gehalten = false;
    const platform::Pixelrechteck& r0 = BildRahmen[0];
    // The right picture's left edge goes no further left than canvas column 40, which is X 20, the
    // same limit as for the minus button.
    if (x - GreifX < r0.Left + kRand) {
        gehalten = true;
        x = static_cast<float>(r0.Left + GreifX + kRand);
    }
    Leere();
    MausX = platform::Runde32(x);
    MausY = platform::Runde32(y);
    platform::Pixelrechteck& r1 = BildRahmen[1];
    r1.Left = MausX - GreifX;
    r1.Top = MausY - GreifY;
    if (r1.Left < r0.Right()) {
        mLetztesX = r1.Left - r0.Left;
        mLetztesY = r1.Top - r0.Top;
        UeberlappBreite = r0.Right() - r1.Left;
    } else {
        // Without overlap both values are 0 at whatever height the picture was dropped, so the
        // next redraw puts it back side by side at the top.
        mLetztesX = 0;
        mLetztesY = 0;
        UeberlappBreite = 1;
    }
    txtX = std::to_string(mLetztesX);
    txtY = std::to_string(mLetztesY);
    mRechts->PaintPicture(mLeinwand.hdc(), r1.Left, r1.Top);
    mLinks->PaintPicture(mLeinwand.hdc(), kRand, kRand);
    if (r1.Bottom() > 0)
        Mische(UeberlappBreite);
    return gehalten;
}

std::optional<Nahtwahl> Nahteditor::cmdFertig_Click() const
{
    const auto x = Ganzzahl(txtX);
    const auto y = Ganzzahl(txtY);
    // A typed X counts even if it was never drawn.
    const int32_t nx = x ? *x : mLetztesX;
    if (nx == 0)
        return std::nullopt;
    return Nahtwahl{nx, y ? *y : mLetztesY};
}

}  // namespace panowerk
