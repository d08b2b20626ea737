#pragma once
// The chunks of one type in a file of PNG's chunks (a JNG's JDAT chunks, its IDAT chunks of
// opacity, the chunks of the PNG an MNG holds) put together as one run of bytes, between bytes of
// the caller's own: a `Bytefolge` a reader reads as it reads a file, the chunks' bytes read where
// they lie, nothing of them copied first. Reads go forward, as a decoder and a walk over its
// markers read; a read further back walks the chunks from the first again. The chunks are read by
// their lengths (the caller's walk looked at those before, `MngDatenDa`): the run ends where one
// would end past the file's end.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/Bildkopf.h"

namespace imaging {

using Chunkart = std::array<char, 4>;

class Chunkfolge {
public:
    // The chunks of `datei` from the one at `ab` on, up to the first of a type in `ende` (which is
    // not taken): those of the type `art` (every type without one), their data alone or, `ganz`,
    // whole (length, type, data, check sum). `vorn` and `hinten` stand before and after them.
    Chunkfolge(const Bytefolge& datei, uint64_t ab, std::optional<Chunkart> art, std::vector<Chunkart> ende, bool ganz,
               std::vector<uint8_t> vorn = {}, std::vector<uint8_t> hinten = {});
    Chunkfolge(const Chunkfolge&) = delete;
    Chunkfolge& operator=(const Chunkfolge&) = delete;

    // The run, read through this object, which outlives it.
    [[nodiscard]] Bytefolge Folge();
    // Whether no chunk of the type stands there.
    [[nodiscard]] bool Leer() const { return mTeile == 0; }

private:
    // One chunk taken: where its bytes start in the file and in the run, and how many.
    struct Teil {
        uint64_t datei = 0, folge = 0, laenge = 0, naechster = 0;  // `naechster`: the next chunk's place
    };
    // The first chunk taken from the chunk at `stelle` on (`folge` its place in the run), if any.
    [[nodiscard]] std::optional<Teil> suche(uint64_t stelle, uint64_t folge) const;
    // The chunk holding the run's byte `stelle` (among the chunks), walked to from the current one.
    [[nodiscard]] bool stelleAuf(uint64_t stelle);
    bool lies(uint64_t stelle, uint8_t* ziel, size_t n);
    uint64_t daten(uint64_t stelle);

    Bytefolge mDatei;
    uint64_t mAb;
    std::optional<Chunkart> mArt;
    std::vector<Chunkart> mEnde;
    bool mGanz;
    std::vector<uint8_t> mVorn, mHinten;
    uint64_t mTeile = 0;         // chunks taken
    uint64_t mChunkbytes = 0;    // their bytes in the run
    std::optional<Teil> mTeil;   // the current one
};

}  // namespace imaging
