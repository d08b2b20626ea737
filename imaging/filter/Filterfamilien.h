#pragma once
// The numbered filters, one function per number, grouped by family into their own source files.
// Each works on the module's working state (see FilterArbeitsbild.h), reports progress through
// `Melde`, and reads `p` only where its family says so. Each refuses, by running no filter and
// ending at progress 100, the parameters for which it has no defined result.

#include <cstdint>

#include "imaging/filter/FilterArbeitsbild.h"

namespace imaging::filter {

using FilterFunktion = void (*)(FilterArbeitsbild& a, int32_t& progress, int32_t p);

// In-place 3 × 3 means and sharpening (FilterNachbarschaftInPlace.cpp).
void Filter01(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter03(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter05(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter06(FilterArbeitsbild& a, int32_t& progress, int32_t p);

// Edges and relief plus a colour (FilterKanten.cpp).
void Filter07(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter08(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter09(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter10(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter11(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter13(FilterArbeitsbild& a, int32_t& progress, int32_t p);

// Per-pixel and scatter (FilterPixel.cpp).
void Filter02(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter04(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter12(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter14(FilterArbeitsbild& a, int32_t& progress, int32_t p);

// Point colour (FilterFarbe.cpp).
void Filter16(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter29(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter30(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter31(FilterArbeitsbild& a, int32_t& progress, int32_t p);

// Contrast and level stretch (FilterKontrast.cpp).
void Filter17(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter28(FilterArbeitsbild& a, int32_t& progress, int32_t p);
// Filter 17's clamp: brings (b, g, r) into 0 … 255, passing half of a channel's excess on to the
// other two until all three fit.
void SpreizendeKlemme(int64_t& b, int64_t& g, int64_t& r);

// Black-and-white thresholds (FilterSchwelle.cpp).
void Filter18(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter19(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter20(FilterArbeitsbild& a, int32_t& progress, int32_t p);

// Error diffusion (FilterDithering.cpp).
void Filter21(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter22(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter23(FilterArbeitsbild& a, int32_t& progress, int32_t p);

// Windows read from the unchanged input: mosaic, Kuwahara, dilation, erosion, inner edges
// (FilterNachbarschaft.cpp).
void Filter15(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter24(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter25(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter26(FilterArbeitsbild& a, int32_t& progress, int32_t p);
void Filter27(FilterArbeitsbild& a, int32_t& progress, int32_t p);

}  // namespace imaging::filter
