#pragma once
// The Huffman-coded data of a JPEG scan decoded as libjpeg decodes them, block by block, without
// their values: which bits each block's codes take, whether the data hold them before the marker
// that ends them, and whether the restart markers come where and as they should. What a walk over
// a file's scans (`GeheJpegScans`) asks to tell data cut and closed with an end marker from whole
// ones, whatever codes they hold.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "imaging/Bildkopf.h"

namespace imaging {

// A Huffman table as a DHT segment defines it, ready to decode with.
class Huffmantabelle {
public:
    // The table of the counts of codes of each length from 1 to 16 and of its symbols; nothing for
    // one libjpeg refuses: more than 256 symbols or than `symbole` holds, codes that overflow their
    // lengths, a DC table's symbol above 15.
    [[nodiscard]] static std::optional<Huffmantabelle> Aus(std::span<const uint8_t, 16> anzahlen,
                                                           std::span<const uint8_t> symbole, bool dc);

    // The symbol whose code the 16 bits `bits` start with, and the code's length; a length of 0
    // where they start with no code (libjpeg warns of a bad code).
    struct Code {
        uint8_t symbol = 0;
        uint8_t laenge = 0;
    };
    [[nodiscard]] Code Lies(uint32_t bits) const
    {
        const Code kurz = mKurz[bits >> (16 - kVorschau)];
        return kurz.laenge != 0 ? kurz : lang(bits);
    }

private:
    [[nodiscard]] Code lang(uint32_t bits) const;

    static constexpr int kVorschau = 10;
    std::array<int32_t, 18> mHoechster{};  // the largest code of each length, -1 for none
    std::array<int32_t, 18> mVersatz{};    // a code's symbol's index less the code, by length
    std::array<uint8_t, 256> mSymbole{};
    std::array<Code, 1 << kVorschau> mKurz{};  // the codes of up to `kVorschau` bits, by those bits
};

// One block of a scan's MCU: the tables of its DC and AC codes.
struct Scanblock {
    const Huffmantabelle* dc = nullptr;
    const Huffmantabelle* ac = nullptr;
};

// The bytes of the file from `stelle` on, at least one where the file holds any there.
using Bytesab = std::function<std::span<const uint8_t>(uint64_t stelle)>;

enum class Scanende {
    Ganz,           // every MCU's codes, the restart markers in their places and order, then a marker
    ZuKurz,         // a marker before the bits of an MCU: data cut and closed, or a restart interval cut
    Abgeschnitten,  // the file ends within the data
    Fremd,          // a bad code, or a restart marker out of its order
};

struct Scanergebnis {
    Scanende ende = Scanende::Ganz;
    uint64_t stelle = 0;  // where whole: the marker that ends the data (its first 0xFF)
};

// Decodes the scan's data from `anfang` on: `mcus` MCUs of the blocks `mcu`, each restart interval
// of `neustart` MCUs (0: none) but the last followed by its restart marker, numbered 0 to 7 in turn
// from the scan's start. Bytes between an interval's last code and its marker are passed over, a
// sparse file's holes there unread (`daten`, optional). The work is bounded by the MCUs, not by
// the bytes.
[[nodiscard]] Scanergebnis DekodiereScan(const Bytesab& bytes, const Datenstelle& daten, uint64_t anfang,
                                         std::span<const Scanblock> mcu, uint64_t mcus, uint32_t neustart);

}  // namespace imaging
