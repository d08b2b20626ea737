#pragma once
// A picture read for the one size it is drawn at: a reader that can make it smaller while it
// decodes keeps only the pixels that stretching it to that size by the nearest rule
// (`platform::NaechsteQuelle`) takes, each over the colour under its transparent parts, so that
// the picture it gives stretches to exactly what the whole picture would have given. A reader
// whose library scales while it decodes (libwebp) gives that library's picture of that size
// instead, its pixels averaged, over the same colour.

#include <array>
#include <cstdint>

#include "platform/Bildgroesse.h"

namespace imaging {

struct Verkleinerung {
    platform::Bildgroesse groesse;  // the size the picture is stretched to, both sides at least 1
    int32_t unterlage = 0xFFFFFF;   // the colour under its transparent parts (red in the low byte)
    // A picture that declares transparency comes whole, its alpha channel kept, for a caller that
    // shows such a picture as it is.
    bool durchsichtigGanz = false;
};

// The colour value `farbe` (red in the low byte) as blue, green, red: a pixel's memory order.
[[nodiscard]] inline std::array<uint8_t, 3> UnterlageBgr(int32_t farbe)
{
    const auto f = static_cast<uint32_t>(farbe);
    return {static_cast<uint8_t>((f >> 16) & 0xFF), static_cast<uint8_t>((f >> 8) & 0xFF), static_cast<uint8_t>(f & 0xFF)};
}

// One channel of a pixel of opacity `deckung` (0 transparent to 255 opaque, not premultiplied)
// drawn over the underlay's channel `unter`, rounded.
[[nodiscard]] inline uint8_t UeberUnterlage(uint8_t wert, uint8_t deckung, uint8_t unter)
{
    return static_cast<uint8_t>((int32_t{wert} * deckung + int32_t{unter} * (255 - deckung) + 127) / 255);
}

}  // namespace imaging
