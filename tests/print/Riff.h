#pragma once
// A small RIFF reader for the AVI tests: the chunks of a list, by code, with their bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace drucktest {

struct Chunk {
    std::string code;  // four characters; for a LIST its list type follows in `liste`
    std::string liste;
    size_t offset = 0;  // of the chunk header in the file
    std::vector<uint8_t> daten;
    std::vector<Chunk> kinder;
};

// The chunks from `anfang` to `ende`; a LIST's children are read into `kinder`. A chunk that
// runs past the end fails the current test.
std::vector<Chunk> LiesChunks(const std::vector<uint8_t>& datei, size_t anfang, size_t ende);

// The first chunk of that code (a LIST by its list type), searched depth first; nullptr if none.
const Chunk* Finde(const std::vector<Chunk>& chunks, const std::string& code);

uint32_t U32(const std::vector<uint8_t>& b, size_t o);
uint16_t U16(const std::vector<uint8_t>& b, size_t o);

}  // namespace drucktest
