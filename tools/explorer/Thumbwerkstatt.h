#pragma once
// Thumbnails made away from the window's thread, of every format, on the program's pool
// (`platform/Arbeitsauftrag.h`), as many at a time as it has computing threads. The window hands them the missing
// thumbnails in the order they are wanted (the visible cells first) and replaces that order
// whenever the view scrolls or the folder changes: a thumbnail under way for an earlier drawing
// run (another folder, a closed window) is stopped inside its read (a helper process serving it
// killed) and dropped, so the thumbnails of a new folder never wait behind an old one's. A
// thumbnail is there as soon as it is made, also while those handed in before it are still made
// (a small picture never waits behind large ones, whose reads wait for room without holding a
// worker, `platform::Rechenpause`); the window collects them, in the order their jobs were handed
// in, with the notices their loads asked for, which it shows itself. Its end waits for nothing:
// what is under way is stopped and dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ladeumgebung.h"
#include "tools/explorer/Thumbcache.h"

namespace explorer {

class Thumbwerkstatt {
public:
    struct Auftrag {
        uint64_t generation = 0;  // the window's drawing run the job belongs to
        std::string name, quelle, thumb, programmpfad;
        Thumbbox box;
        // Made on the window's thread (`album::Ladeumgebung`); its notices are kept, not shown.
        platform::Ladeumgebung umgebung;
    };
    struct Fertig {
        uint64_t generation = 0;
        std::string name;
        Thumbnail thumbnail;
        std::vector<platform::Ladehinweis> hinweise;  // for the window's thread to show
    };

    // `fertigMeldung` runs on the window's thread, in the continuation of each finished job (the
    // window collects with `Abholen`), never once the workshop is gone.
    explicit Thumbwerkstatt(std::function<void()> fertigMeldung = {});
    // Drops the waiting jobs and stops those under way.
    ~Thumbwerkstatt();
    Thumbwerkstatt(const Thumbwerkstatt&) = delete;
    Thumbwerkstatt& operator=(const Thumbwerkstatt&) = delete;

    // Replaces every waiting job by these, made in this order. A job under way goes on where these
    // are of its drawing run (one of them asking for the same thumbnail is dropped: it is being
    // made), and is stopped otherwise; none given stops every one.
    void Ersetze(std::vector<Auftrag> auftraege);
    // Adds a job behind the waiting ones.
    void HaengeAn(Auftrag auftrag);
    // The finished thumbnails not yet collected, in the order their jobs were handed in.
    [[nodiscard]] std::vector<Fertig> Abholen();
    // Nothing waits and nothing wanted is being made.
    [[nodiscard]] bool Untaetig() const;
    // Waits until the workshop is idle: a program that times it (never the window's thread).
    void WarteBisUntaetig();

private:
    struct Stand;
    // Makes the first waiting job, on a picture worker; whether there was one.
    static bool arbeite(const std::shared_ptr<Stand>& stand);
    void starte(size_t auftraege);

    std::shared_ptr<Stand> mStand;
};

}  // namespace explorer
