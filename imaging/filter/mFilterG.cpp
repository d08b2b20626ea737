/*
 * Runs the filter with a given number on a bitmap. The number picks an entry from a table built
 * once per pixel size. 24- and 32-bit pixels are worked on where they lie, while other depths pass
 * through a copy kept in per-thread state. A guard object marks that state as busy for the length
 * of the call and clears it on return or exception.
 */
#include "imaging/filter/mFilterG.h"

#include <array>
#include <new>
#include <vector>

#include "imaging/filter/FilterArbeitsbild.h"
#include "imaging/filter/Filterfamilien.h"
#include "platform/Geraetekontext.h"

namespace imaging {

namespace {

using namespace filter;

// Filter number n is entry n − 1.
template <int S>
constexpr std::array<FilterFunktion<S>, 31> kFilter = {
    Filter01<S>, Filter02<S>, Filter03<S>, Filter04<S>, Filter05<S>, Filter06<S>, Filter07<S>, Filter08<S>,
    Filter09<S>, Filter10<S>, Filter11<S>, Filter12<S>, Filter13<S>, Filter14<S>, Filter15<S>, Filter16<S>,
    Filter17<S>, Filter18<S>, Filter19<S>, Filter20<S>, Filter21<S>, Filter22<S>, Filter23<S>, Filter24<S>,
    Filter25<S>, Filter26<S>, Filter27<S>, Filter28<S>, Filter29<S>, Filter30<S>, Filter31<S>,
};

struct Modul {
    bool FilterAktiv = false;
    std::vector<uint8_t> arbeitskopie;
};

Modul& modul()
{
    thread_local Modul m;
    return m;
}

// Holds the busy flag for one call and gives the working memory back however the call ends.
class Belegung {
public:
    explicit Belegung(Modul& m) : mModul(m) { mModul.FilterAktiv = true; }
    ~Belegung()
    {
        // Swapping with an empty vector releases the buffer; clear() would keep its capacity.
        std::vector<uint8_t>().swap(mModul.arbeitskopie);
        mModul.FilterAktiv = false;
    }
    Belegung(const Belegung&) = delete;
    Belegung& operator=(const Belegung&) = delete;

private:
    Modul& mModul;
};

bool NummerGilt(int32_t filterNumber)
{
    // The upper bound comes from the table itself, so the lookup at filterNumber − 1 stays inside
    // it.
    return filterNumber >= 1 && filterNumber <= static_cast<int32_t>(kFilter<3>.size());
}

template <int S>
void Filtere(int32_t filterNumber, uint8_t* ersteZeile, std::ptrdiff_t abstand, int32_t w, int32_t h,
             int32_t parameter, int32_t& progress)
{
    FilterArbeitsbild<S> a;
    a.w = w;
    a.h = h;
    a.erste = ersteZeile;
    a.abstand = abstand;
    kFilter<S>[static_cast<size_t>(filterNumber - 1)](a, progress, parameter);
}

// The header of the working copy: w × h pixels, 24 bits, top-down, rows padded to 4 bytes.
platform::BitmapInfo Arbeitskopf(int32_t w, int32_t h)
{
    platform::BitmapInfo info;
    info.kopf.biSize = 40;
    info.kopf.biWidth = w;
    // The negative height makes the copy top-down, so its first row starts at data() and the step
    // between rows is positive.
    info.kopf.biHeight = -h;
    info.kopf.biPlanes = 1;
    info.kopf.biBitCount = 24;
    info.kopf.biCompression = 0;
    // With w = 5 and h = 3, a row of 15 bytes is padded to 16 and the size is 48.
    info.kopf.biSizeImage = static_cast<uint32_t>(platform::ZeilenBytes(w, 24) * static_cast<size_t>(h));
    return info;
}

}  // namespace

void WendeFilterAn(int32_t filterNumber, platform::HBitmap bitmap, int32_t parameter, int32_t& progress)
{
    Modul& m = modul();
    // Tested before the guard exists: a nested guard's destructor would clear the flag and free
    // the copy the outer call is still using.
    if (m.FilterAktiv || !bitmap)
        return;
    const Belegung belegt(m);

    // `bitmap` is held here, so a step's watcher cannot free it under the filter.
    const int32_t w = bitmap->Breite();
    const int32_t h = bitmap->Hoehe();
    const int bits = bitmap->Bits();
    if (bits == 24 || bits == 32) {
        if (!NummerGilt(filterNumber))
            return;
        const platform::DibAnsicht ansicht = bitmap->Ansicht();
        uint8_t* erste = ansicht.Zeile(0);
        const auto stride = static_cast<std::ptrdiff_t>(ansicht.Stride());
        // Rows stored bottom-up are walked with a negative step, so the filters still go down the
        // picture.
        const std::ptrdiff_t abstand = ansicht.obenZuerst ? stride : -stride;
        if (bits == 24)
            Filtere<3>(filterNumber, erste, abstand, w, h, parameter, progress);
        else
            Filtere<4>(filterNumber, erste, abstand, w, h, parameter, progress);
        return;
    }

    // Any other depth goes through one 24-bit copy, converted in and out as the drawing layer does.
    platform::BitmapInfo kopf = Arbeitskopf(w, h);
    try {
        m.arbeitskopie.assign(kopf.kopf.biSizeImage, 0);
    } catch (const std::bad_alloc&) {
        // Nothing has been read or written yet, so the bitmap and `progress` are unchanged.
        return;
    }
    const auto zeilen = static_cast<uint32_t>(h);
    platform::GetDIBits(*bitmap, 0, zeilen, m.arbeitskopie.data(), m.arbeitskopie.size(), kopf);
    if (NummerGilt(filterNumber))
        Filtere<3>(filterNumber, m.arbeitskopie.data(), static_cast<std::ptrdiff_t>(platform::ZeilenBytes(w, 24)), w,
                   h, parameter, progress);
    // An exception from the filter skips this write, so the bitmap then keeps its old pixels.
    platform::SetDIBits(*bitmap, 0, zeilen, m.arbeitskopie.data(), m.arbeitskopie.size(), kopf);
}

void ZerlegeFarbeLong(int32_t colour, int32_t& red, int32_t& green, int32_t& blue)
{
    // The remainder keeps the sign while the masks below do not: −1 gives red −1, green 255 and
    // blue 255.
    red = colour % 256;
    green = (colour >> 8) & 0xFF;
    blue = (colour >> 16) & 0xFF;
}

FilterModulStand FilterStand()
{
    const Modul& m = modul();
    return {m.FilterAktiv, m.arbeitskopie.size()};
}

}  // namespace imaging
