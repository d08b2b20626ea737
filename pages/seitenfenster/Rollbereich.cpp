/*
 * Computes scroll steps and the new scroll maximum from plain values, without touching a window.
 */
#include "pages/seitenfenster/Rollbereich.h"

#include "platform/Zahlen.h"

namespace seitenfenster {

int32_t ScrollSchrittH(const album::tOptionen& optionen)
{
    return optionen.ScrollEinheitH != 0 ? optionen.ScrollEinheitH : 200;
}

int32_t ScrollSchrittV(const album::tOptionen& optionen)
{
    return optionen.ScrollEinheitV != 0 ? optionen.ScrollEinheitV : 600;
}

int32_t KleinererBereich(int32_t maximum, int32_t schritt)
{
    // With step 200, 300 becomes 100, but 200 stays.
    return maximum > schritt ? maximum - schritt : maximum;
}

int32_t GroessererBereich(int32_t maximum, int32_t schritt, int32_t grenze)
{
    // The product and sum are 64-bit to avoid overflow. With step 200 and limit 8, 1500 becomes
    // 1700.
    return int64_t{maximum} < int64_t{grenze} * schritt ? platform::Saettige32(int64_t{maximum} + schritt) : maximum;
}

}  // namespace seitenfenster
