/*
 * Parses RIFF bytes recursively into a tree of chunks and searches that tree; the little-endian
 * readers supply the lengths that drive the walk.
 */
#include "Riff.h"

#include <gtest/gtest.h>

namespace drucktest {

uint32_t U32(const std::vector<uint8_t>& b, size_t o)
{
    // The top byte is cast before its shift, since as a promoted int a value of 128 or more would
    // reach the sign bit.
    return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<uint32_t>(b[o + 3]) << 24);
}

uint16_t U16(const std::vector<uint8_t>& b, size_t o)
{
    return static_cast<uint16_t>(b[o] | (b[o + 1] << 8));
}

std::vector<Chunk> LiesChunks(const std::vector<uint8_t>& datei, size_t anfang, size_t ende)
{
    std::vector<Chunk> chunks;
    for (size_t o = anfang; o + 8 <= ende;) {
        Chunk c;
        c.code.assign(datei.begin() + o, datei.begin() + o + 4);
        c.offset = o;
        const uint32_t laenge = U32(datei, o + 4);
        EXPECT_LE(o + 8 + laenge, ende) << c.code << " at " << o;
        // EXPECT_LE only records the failure, so the loop must stop itself before it copies bytes
        // beyond `ende`.
        if (o + 8 + laenge > ende)
            break;
        if (c.code == "LIST" || c.code == "RIFF") {
            c.liste.assign(datei.begin() + o + 8, datei.begin() + o + 12);
            c.kinder = LiesChunks(datei, o + 12, o + 8 + laenge);
        } else {
            c.daten.assign(datei.begin() + o + 8, datei.begin() + o + 8 + laenge);
        }
        chunks.push_back(std::move(c));
        // Chunks are padded to even lengths and the pad byte is not counted: a length of 5
        // advances 8 + 5 + 1 = 14.
        o += 8 + laenge + (laenge & 1);
    }
    return chunks;
}

const Chunk* Finde(const std::vector<Chunk>& chunks, const std::string& code)
{
    for (const Chunk& c : chunks) {
        if (c.code == code || c.liste == code)
            return &c;
        if (const Chunk* k = Finde(c.kinder, code))
            return k;
    }
    return nullptr;
}

}  // namespace drucktest
