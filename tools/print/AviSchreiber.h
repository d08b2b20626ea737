#pragma once
// AVI 1.0 (RIFF) files of one video stream, written by our own code: the header list (`avih`, one
// `strl` with `strh` and the stream format `strf` byte for byte as given), the frames in a `movi`
// list in the order written, each one a key frame, and the index `idx1`. Frames are either
// uncompressed ("00db", handler 0) or compressed ("00dc", e.g. Motion JPEG with handler "MJPG").
//
// The writer works on a descriptor it does not own, positioned at 0 (the atomic writer's
// temporary file), so that a failed or refused video never appears under the target name. It
// refuses a frame that would make the file larger than `kGroessteDatei`, the limit of AVI 1.0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/uio.h>

namespace druck {

// The four-character code of a text of four characters ("vids" → 0x73646976).
[[nodiscard]] constexpr uint32_t Fourcc(const char (&c)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(c[0])) | (static_cast<uint32_t>(static_cast<uint8_t>(c[1])) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c[2])) << 16) | (static_cast<uint32_t>(static_cast<uint8_t>(c[3])) << 24);
}

// The stream as the headers describe it.
struct AviStrom {
    int32_t breite = 0;           // pixels
    int32_t hoehe = 0;            // pixels, positive (a top-down format block keeps its own sign)
    int32_t bilderJeSekunde = 1;  // dwRate over dwScale 1
    uint32_t handler = 0;         // fccHandler: 0 for uncompressed frames
    bool komprimiert = false;     // frames are "00dc" chunks rather than "00db"
    uint32_t puffergroesse = 0;   // suggested buffer size: at least the largest frame's size
    std::vector<uint8_t> format;  // the `strf` chunk: bitmap-info block (header, masks, colours)
};

class AviSchreiber {
public:
    static constexpr uint64_t kGroessteDatei = uint64_t{1} << 30;

    // `fd` stays the caller's and must be at offset 0 of an empty file.
    AviSchreiber(int fd, AviStrom strom);

    // The headers, with the counts and sizes that `Beende` fills in later. False with errno set.
    bool Beginne();
    // One frame of `laenge` bytes.
    bool SchreibeBild(const uint8_t* daten, size_t laenge);
    // One frame that `schreibe` writes straight into the file at its current position (an
    // encoder); it returns false with errno set on failure.
    bool SchreibeBildDurch(const std::function<bool(int fd)>& schreibe);
    // The index and the final counts and sizes. False with errno set.
    bool Beende();

    // The bytes the whole file will have when `anzahl` frames of `groesse` bytes follow headers
    // with a format block of `formatgroesse` bytes.
    [[nodiscard]] static uint64_t Dateigroesse(size_t formatgroesse, uint64_t anzahl, uint64_t groesse);
    // After a failure: whether it was the size limit (errno is then EFBIG).
    [[nodiscard]] bool ZuGross() const { return mZuGross; }
    [[nodiscard]] uint32_t Bilder() const { return static_cast<uint32_t>(mIndex.size()); }

private:
    struct Eintrag {
        uint32_t offset;  // of the chunk, from the "movi" code
        uint32_t groesse;
    };
    bool schreibe(const void* daten, size_t laenge);
    // The parts one after the other, with as few calls as the system allows; changes `teile`.
    bool schreibe(iovec* teile, int anzahl);
    bool setze32(uint64_t offset, uint32_t wert);
    bool passt(uint64_t weitere);
    // Indexes the frame; its padding byte follows unless `aufgefuellt` says it is written.
    bool schliesseBild(uint64_t anfang, uint64_t laenge, bool aufgefuellt);

    int mFd;
    AviStrom mStrom;
    uint64_t mPosition = 0;
    uint64_t mMovi = 0;  // offset of the "movi" code
    uint32_t mGroessterRahmen = 0;
    std::vector<Eintrag> mIndex;
    bool mZuGross = false;
};

}  // namespace druck
