#include "imaging/filter/mFilterG.h"

#include <array>

#include "imaging/filter/FilterArbeitsbild.h"
#include "imaging/filter/Filterfamilien.h"
#include "platform/Geraetekontext.h"

namespace imaging {

namespace {

using namespace filter;

// Filter number n is entry n − 1.
constexpr std::array<FilterFunktion, 31> kFilter = {
    Filter01, Filter02, Filter03, Filter04, Filter05, Filter06, Filter07, Filter08,
    Filter09, Filter10, Filter11, Filter12, Filter13, Filter14, Filter15, Filter16,
    Filter17, Filter18, Filter19, Filter20, Filter21, Filter22, Filter23, Filter24,
    Filter25, Filter26, Filter27, Filter28, Filter29, Filter30, Filter31,
};

struct Modul {
    bool FilterAktiv = false;
    FilterArbeitsbild bild;
};

Modul& modul()
{
    static Modul m;
    return m;
}

// Holds the busy flag for one call and gives the working memory back however the call ends.
class Belegung {
public:
    explicit Belegung(Modul& m) : mModul(m) { mModul.FilterAktiv = true; }
    ~Belegung()
    {
        mModul.bild.Freigeben();
        mModul.FilterAktiv = false;
    }
    Belegung(const Belegung&) = delete;
    Belegung& operator=(const Belegung&) = delete;

private:
    Modul& mModul;
};

// `FilterKopf`: w × h pixels, 32 bits, top-down.
platform::BitmapInfo FilterKopf(int32_t w, int32_t h)
{
    platform::BitmapInfo info;
    info.kopf.biSize = 40;
    info.kopf.biWidth = w;
    info.kopf.biHeight = -h;
    info.kopf.biPlanes = 1;
    info.kopf.biBitCount = 32;
    info.kopf.biCompression = 0;
    info.kopf.biSizeImage = static_cast<uint32_t>(size_t{4} * static_cast<size_t>(w) * static_cast<size_t>(h));
    return info;
}

}  // namespace

void WendeFilterAn(int32_t filterNumber, platform::HBitmap bitmap, int32_t parameter, int32_t& progress)
{
    Modul& m = modul();
    if (m.FilterAktiv || !bitmap)
        return;
    const Belegung belegt(m);

    // `bitmap` is held here, so a handler run by the event pump cannot free it under the filter.
    const int32_t w = bitmap->Breite();
    const int32_t h = bitmap->Hoehe();
    FilterArbeitsbild& a = m.bild;
    if (!a.Anlegen(w, h))
        return;
    platform::BitmapInfo kopf = FilterKopf(w, h);
    const auto zeilen = static_cast<uint32_t>(h);
    platform::GetDIBits(*bitmap, 0, zeilen, a.FilterZiel.data(), a.FilterZiel.size(), kopf);
    platform::GetDIBits(*bitmap, 0, zeilen, a.FilterQuelle.data(), a.FilterQuelle.size(), kopf);

    if (filterNumber >= 1 && filterNumber <= static_cast<int32_t>(kFilter.size()))
        kFilter[static_cast<size_t>(filterNumber - 1)](a, progress, parameter);

    platform::SetDIBits(*bitmap, 0, zeilen, a.FilterZiel.data(), a.FilterZiel.size(), kopf);
}

void ZerlegeFarbeLong(int32_t colour, int32_t& red, int32_t& green, int32_t& blue)
{
    red = colour % 256;
    green = (colour >> 8) & 0xFF;
    blue = (colour >> 16) & 0xFF;
}

FilterModulStand FilterStand()
{
    const Modul& m = modul();
    return {m.FilterAktiv, m.bild.FilterZiel.size(), m.bild.FilterQuelle.size()};
}

}  // namespace imaging
