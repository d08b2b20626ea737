#pragma once
// What a helper process writes back (`Begrenzterlauf.h`, `Hilfsdienst.h`), taken apart as it is
// read: lines, each of which may announce data of a known size that follow it whole. The caller
// reads into `Lesepuffer()` and hands the count to `Gelesen`; announced data are read straight to
// where they go, nothing copied. One caller's thread uses it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace platform {

class Helferausgabe {
public:
    // Hears each whole line, without its end, and gives where the data it announces go (an empty
    // span: none), or nothing: the rest of what was read is not taken (the caller stops reading).
    using Zeile = std::function<std::optional<std::span<uint8_t>>(std::string zeile)>;

    explicit Helferausgabe(Zeile zeile);

    // Where the next read goes: into the announced data still missing, else a buffer of its own.
    [[nodiscard]] std::span<uint8_t> Lesepuffer();
    // Takes the `n` bytes just read into `Lesepuffer()`.
    void Gelesen(size_t n);
    // A helper of ours writes short lines; one whose line begun grows past that is not listened to.
    [[nodiscard]] bool ZeileZuLang() const;

private:
    Zeile mZeile;
    std::string mRest;          // the line begun
    std::span<uint8_t> mOffen;  // where the announced data still go
    std::array<uint8_t, 4096> mPuffer;
};

}  // namespace platform
