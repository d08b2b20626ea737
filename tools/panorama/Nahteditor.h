#pragma once
// The seam editor's logic and canvas: the left picture of a seam fixed at (20, 20), the right one
// movable by drag or by one-pixel nudges, the band where they overlap mixed 50:50. X is the column
// of the left picture where the right picture's left edge lies (0: side by side, no overlap), Y the
// right picture's offset downwards; both are working-copy pixels, the units of the seam records.
// The canvas is a 24-bit section the window shows; positions count from its top-left corner.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "album/Eingabe.h"
#include "imaging/cDIBSection.h"
#include "platform/Bitmap.h"
#include "platform/Picture.h"
#include "platform/Rechteck.h"

namespace panowerk {

// The seam's new place, or nothing when the editor was cancelled (or finished at X 0).
struct Nahtwahl {
    int32_t NahtNeuX = 0;
    int32_t NahtNeuY = 0;
};

class Nahteditor {
public:
    // The two working copies and the seam's stored values (shown in the "Bisher" column).
    Nahteditor(std::unique_ptr<imaging::cDIBSection> links, std::unique_ptr<imaging::cDIBSection> rechts,
               int32_t altX, int32_t altY);

    // X and Y as typed: whole pixels within the largest picture side either way (the window's
    // fields refuse any other text; a field still being typed into keeps the value before).
    static constexpr album::Zahlregel kKoordinate = album::GanzeZahlen(-platform::kGroessteSeite, platform::kGroessteSeite);
    std::string txtX = "0";
    std::string txtY = "0";
    std::string lblXAlt;
    std::string lblYAlt;
    platform::Pixelrechteck BildRahmen[2];  // the left and the right picture on the canvas
    int32_t MausX = 0;
    int32_t MausY = 0;
    int32_t GreifX = 0;
    int32_t GreifY = 0;
    int32_t UeberlappBreite = 1;
    bool Ziehen = false;

    // The canvas at the window's size; made white with the left picture once shown.
    void SetzeLeinwand(int32_t breite, int32_t hoehe);
    [[nodiscard]] const imaging::cDIBSection& Leinwand() const { return mLeinwand; }
    // Whether the first display has run: until then every button does nothing.
    [[nodiscard]] bool Angezeigt() const { return mAngezeigt; }

    void Timer1_Timer();                  // first display: the pictures side by side
    void SetPicture(int32_t& X, int32_t& Y);
    void cmdXMinus_Click();
    void cmdXPlus_Click();
    void cmdYMinus_Click();
    void cmdYPlus_Click();
    void cmdUebernehmeAlt_Click();        // "<": the stored values
    // Mouse on the canvas; MouseDown is true when it grabbed the right picture. MouseMove is true
    // when the drag was held back 20 pixels right of the left picture's left edge (a beep).
    bool Picture1_MouseDown(float x, float y);
    bool Picture1_MouseMove(float x, float y);
    void Picture1_MouseUp() { Ziehen = false; }
    [[nodiscard]] bool UeberRechtemBild(float x, float y) const;

    // Finish: the values typed or placed; nothing for X 0.
    [[nodiscard]] std::optional<Nahtwahl> cmdFertig_Click() const;

private:
    // X and Y from the text boxes as whole numbers; a text that is none gives way to the last
    // value that was, which the box shows again.
    int32_t LiesX();
    int32_t LiesY();
    void Leere();
    void Mische(int32_t breite);

    std::unique_ptr<imaging::cDIBSection> mLinks;
    std::unique_ptr<imaging::cDIBSection> mRechts;
    platform::PicturePtr mRechtsBild;
    imaging::cDIBSection mLeinwand;
    imaging::cDIBSection mMischDIB;
    bool mAngezeigt = false;
    int32_t mLetztesX = 0;
    int32_t mLetztesY = 0;
};

}  // namespace panowerk
