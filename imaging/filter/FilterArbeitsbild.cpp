#include "imaging/filter/FilterArbeitsbild.h"

#include <new>

#include "platform/Ereignisse.h"

namespace imaging::filter {

bool FilterArbeitsbild::Anlegen(int32_t breite, int32_t hoehe)
{
    const size_t bytes = size_t{4} * static_cast<size_t>(breite) * static_cast<size_t>(hoehe);
    try {
        FilterZiel.assign(bytes, 0);
        FilterQuelle.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        Freigeben();
        return false;
    }
    w = breite;
    h = hoehe;
    return true;
}

void FilterArbeitsbild::Freigeben()
{
    std::vector<uint8_t>(16, 0).swap(FilterZiel);
    std::vector<uint8_t>(16, 0).swap(FilterQuelle);
}

void FilterArbeitsbild::FuelleHelligkeit()
{
    for (int32_t i = 0; i <= 765; ++i)
        FilterTabelle[static_cast<size_t>(i)] = i / 3;
}

int64_t FilterArbeitsbild::MittlereHelligkeit()
{
    FuelleHelligkeit();
    int64_t summe = 0;
    for (int32_t y = 1; y <= h; ++y) {
        const uint8_t* px = Quelle(y);
        for (int32_t x = 0; x < w; ++x, px += 4)
            summe += FilterTabelle[static_cast<size_t>(px[0] + px[1] + px[2])];
    }
    return summe / (int64_t{w} * h);
}

void Melde(int32_t& progress, int32_t wert)
{
    progress = wert;
    platform::DoEvents();
}

}  // namespace imaging::filter
