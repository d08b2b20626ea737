#pragma once
// The one stop of long work on files, looked at inside the decoders and writers as they go
// (libjpeg's progress, libpng's rows, libtiff's strips and tiles, giflib's rows, the picture
// helper's wait), not only between files. Who owns a stop (a progress window's "Abbrechen", a read
// that is forgotten) puts it up for the work on its thread with a `Lesehalt`; band work started
// there (`Baender.h`) carries it to the pool's threads. Stops put up inside one another all count.
// A stopped read ends within a moment and gives no picture, as a file that cannot be read.

#include <atomic>
#include <memory>
#include <stop_token>
#include <vector>

namespace platform {

class Lesehalt {
public:
    // The stops put up on a thread at one moment, held as values: work handed to another thread
    // (band work, a piece waited for later) keeps them also once the scope that put them up ended.
    struct Abbild {
        std::vector<std::stop_token> tokens;
        std::vector<std::shared_ptr<const std::atomic<bool>>> geteilt;
        std::vector<const std::atomic<bool>*> flaggen;
        [[nodiscard]] bool Angehalten() const;
    };

    // While it lives, the work on this thread stops once `halt` is asked to stop (or raised).
    explicit Lesehalt(std::stop_token halt);
    // `halt` outlives the work and whatever work it hands on; a job's own stop is held instead
    // (the shared form).
    explicit Lesehalt(const std::atomic<bool>& halt);
    explicit Lesehalt(std::shared_ptr<const std::atomic<bool>> halt);
    // The stops of another thread (`Aktuell` there) for work it hands to this one.
    explicit Lesehalt(std::shared_ptr<const Abbild> fremd);
    ~Lesehalt();
    Lesehalt(const Lesehalt&) = delete;
    Lesehalt& operator=(const Lesehalt&) = delete;

    // The stops put up on this thread now; null for none.
    [[nodiscard]] static std::shared_ptr<const Abbild> Aktuell();

private:
    friend bool LesenAngehalten();
    std::stop_token mToken;
    const std::atomic<bool>* mFlagge = nullptr;
    std::shared_ptr<const std::atomic<bool>> mGeteilt;
    std::shared_ptr<const Abbild> mFremd;
    const Lesehalt* mVorher = nullptr;  // this thread's innermost before it
};

// Whether a stop put up for the work on this thread was asked for, or every read was stopped.
[[nodiscard]] bool LesenAngehalten();

// The end of the program: every read and write on every thread stops from now on, as if its own
// stop had been asked for.
void HalteAlleLesungen();

}  // namespace platform
