#pragma once
// The pictures of one stitching run, read in the order the pairs use them: while a pair is joined,
// the next pictures are already being decoded on the program's pool, as many at a time as it has
// computing threads (with one, each is read when it is asked for). A picture given back lends its memory to
// a later read of the same size, so that a run over many pictures does not ask the kernel for
// fresh, cleared pages for each of them.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "imaging/cDIBSection.h"
#include "platform/Baender.h"

namespace panowerk {

class Vorlader {
public:
    // Reads a picture into a section; false when it cannot. Called on other threads: it must not
    // touch shared state without a lock.
    using Lader = std::function<bool(imaging::cDIBSection&, const std::string& pfad)>;

    Vorlader(Lader lader, std::vector<std::string> pfade);
    // Drops the reads not started and waits for those still running (never on the window's thread).
    ~Vorlader();
    Vorlader(const Vorlader&) = delete;
    Vorlader& operator=(const Vorlader&) = delete;

    // The picture of `pfade[i]`, each asked for once and in order; nullptr when it could not be read
    // (or the loader left the section without pixels). An exception from the loader reaches the
    // caller here.
    [[nodiscard]] std::unique_ptr<imaging::cDIBSection> Hole(size_t i);

    // Hands a picture no longer needed back for a later read to reuse.
    void GibZurueck(std::unique_ptr<imaging::cDIBSection> bild);

private:
    using Bild = std::unique_ptr<imaging::cDIBSection>;
    [[nodiscard]] Bild lies(size_t i);
    void starteBis(size_t ende);

    Lader mLader;
    std::vector<std::string> mPfade;
    size_t mTiefe = 1;
    size_t mGestartet = 0;
    std::deque<std::unique_ptr<platform::Nebenergebnis<Bild>>> mLaufend;  // reads of mGestartet − size … mGestartet − 1
    std::mutex mFreiSperre;
    std::vector<Bild> mFrei;
};

}  // namespace panowerk
