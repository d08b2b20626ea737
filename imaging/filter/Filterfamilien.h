#pragma once
// The numbered filters, one function per number, grouped by family into their own source files.
// Each works in place on the picture's rows (see FilterArbeitsbild.h), for pixels of S = 3 or 4
// bytes, reports progress through `Melde`, and reads `p` only where its family says so. Each
// refuses, by running no filter and ending at progress 100, the parameters for which it has no
// defined result. Filters 1, 3, 5 and 6 (they read pixels they have already changed), 4 and 29
// (random numbers drawn in scan order), 19 and 21 to 23 (error carried along the scan) keep their
// order on the calling thread; all others run in bands of rows.

#include <cstdint>

#include "imaging/filter/FilterArbeitsbild.h"

namespace imaging::filter {

template <int S>
using FilterFunktion = void (*)(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

// Instantiates a filter for both pixel sizes, in the family's source file.
#define BRISORA_FILTER_BEIDE(name)                                  \
    template void name<3>(FilterArbeitsbild<3>&, int32_t&, int32_t); \
    template void name<4>(FilterArbeitsbild<4>&, int32_t&, int32_t)

// In-place 3 × 3 means and sharpening (FilterNachbarschaftInPlace.cpp).
template <int S>
void Filter01(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter03(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter05(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter06(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

// Edges and relief plus a colour (FilterKanten.cpp).
template <int S>
void Filter07(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter08(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter09(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter10(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter11(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter13(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

// Per-pixel and scatter (FilterPixel.cpp).
template <int S>
void Filter02(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter04(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter12(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter14(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

// Point colour (FilterFarbe.cpp).
template <int S>
void Filter16(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter29(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter30(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter31(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

// Contrast and level stretch (FilterKontrast.cpp).
template <int S>
void Filter17(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter28(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
// Filter 17's clamp: brings (b, g, r) into 0 … 255, passing half of a channel's excess on to the
// other two until all three fit.
void SpreizendeKlemme(int64_t& b, int64_t& g, int64_t& r);

// Black-and-white thresholds (FilterSchwelle.cpp).
template <int S>
void Filter18(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter19(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter20(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

// Error diffusion (FilterDithering.cpp).
template <int S>
void Filter21(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter22(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter23(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

// Windows read from the unchanged input: mosaic, Kuwahara, dilation, erosion, inner edges
// (FilterNachbarschaft.cpp).
template <int S>
void Filter15(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter24(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter25(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter26(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);
template <int S>
void Filter27(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p);

}  // namespace imaging::filter
