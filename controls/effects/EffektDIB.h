#pragma once
// The effect controls' DIB section: the program's 24-bit section (layout in imaging/cDIBSection.h:
// blue, green, red; rows padded to `BytesPerScanLine`; row 0 the bottom row) with the animation
// methods the underwater, snow and lake effects run on it. Each animation reads an untouched copy
// of the pixels (the source copy, taken when the pixel view is attached) and writes the section's
// own memory through the pixel view, frame by frame; the control then shows the section.
//
// Indexing: byte column j (3 × x for a pixel's blue byte) and row y in memory order.
//
// Contract of the calls: build and cut the section first; `effectBeenden` before the section is
// rebuilt or freed; `effectVorbereitung` afterwards; tables and particles after the section has
// its final size. A step whose tables or particles do not fit the attached picture (another size,
// a frame the table does not hold, nothing built) writes nothing, so no step ever leaves the
// pixel view. Random numbers come from platform::zufall().

#include <cstdint>
#include <vector>

#include "imaging/cDIBSection.h"

namespace effekte {

class cDIBSection : public imaging::cDIBSection {
public:
    // The largest table the underwater and lake preparations build, in entries; a cycle of more
    // frames than fit builds no table, and its steps then write nothing.
    static constexpr int64_t kGroessteTabelle = int64_t{1} << 25;

    // Attaches the pixel view to the section's memory and fills the source copy. A section
    // without pixels gives an empty view.
    void effectVorbereitung();
    // Detaches the view; the memory stays the section's, the source copy stays.
    void effectBeenden();
    [[nodiscard]] bool SichtAngebunden() const { return mSicht != nullptr; }

    // Particles 0 … count at random places, `border` pixels (one more when `big`) from every edge.
    // A negative count leaves no particles; the caller bounds the count (two arrays of count + 1).
    void RainFxArray(int32_t& count, bool& big, int32_t border);
    // One step of one-pixel flakes, and of two-by-two flakes: restore every flake's old place from
    // the source copy, then move each down one or two rows with a random drift and paint it white.
    // Nothing happens without particles. Flakes outside the picture are neither restored nor
    // painted.
    void effectSnow();
    void effectSnowBig();

    // The underwater tables for frames 0 … N: frame f shifts a pixel sideways by
    // rounded(sin(x / w) × f × a / N) pixels and up or down by rounded(sin(y / w) × f × a / N)
    // rows, clamped to the picture. An empty picture, N below 1 or w = 0 builds nothing.
    void WaterFxTable(int32_t& N, int32_t& w, int32_t& a);
    // Writes frame (column frame fx, row frame fy) from the source copy; the green and red bytes of
    // each row's last pixel are not written.
    void effectVorUnderwater(int32_t fx, int32_t& fy);

    // The lake table for frames 0 … N: destination row h − 1 − y takes source row y plus a wave
    // offset that grows with y; frames 0 and N are alike. N below 1 builds nothing.
    void effectRippletable(int32_t& N);
    // Writes lake frame f from the source copy, row by row.
    void effectVorWaves(int32_t f);

    // For tests: the particles, the last byte column, the tables' entries (-1 outside them).
    [[nodiscard]] const std::vector<int32_t>& TeilchenX() const { return mX; }
    [[nodiscard]] const std::vector<int32_t>& TeilchenY() const { return mY; }
    std::vector<int32_t>& TeilchenX() { return mX; }
    std::vector<int32_t>& TeilchenY() { return mY; }
    [[nodiscard]] int32_t LetzteSpalte() const { return mLetzte; }
    [[nodiscard]] int32_t Spaltentabelle(int32_t f, int32_t j) const;
    [[nodiscard]] int32_t Zeilentabelle(int32_t f, int32_t k) const;
    [[nodiscard]] int32_t Welligkeit(int32_t f, int32_t r) const;

private:
    // A table of frames 0 … frames − 1 by `breite` entries, flat.
    struct Tabelle {
        int32_t frames = 0;
        int32_t breite = 0;
        std::vector<int32_t> werte;
        [[nodiscard]] const int32_t* Frame(int32_t f) const { return werte.data() + int64_t{f} * breite; }
        [[nodiscard]] int32_t Wert(int32_t f, int32_t i) const;
    };
    [[nodiscard]] uint8_t* Zeile(int32_t y) const { return mSicht + int64_t{y} * mStride; }
    [[nodiscard]] const uint8_t* Quellzeile(int32_t y) const { return mQuelle.data() + int64_t{y} * mStride; }
    void Schneeschritt(bool gross);

    uint8_t* mSicht = nullptr;  // the pixel view: the section's memory while attached
    int64_t mStride = 0;
    int32_t mBreite = 0;  // picture size when the view was attached
    int32_t mHoehe = 0;
    int32_t mLetzte = -3;
    std::vector<uint8_t> mQuelle;  // the source copy
    std::vector<int32_t> mX, mY;
    // Entries are 32 bits wide, so pictures wider than 10,922 pixels keep their byte columns.
    Tabelle mSpalten, mZeilen, mRipple;
};

}  // namespace effekte
