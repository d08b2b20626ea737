#pragma once
// The web pictures of the next pages, made on the band work's threads while the export run writes
// the page before them: the threads do not wait at every page's end for its slowest picture. The
// run starts the orders of a page ahead of it (as the page writer will settle them); the page
// writer takes each result when it asks for the same picture, and makes itself what was not
// started, was started with other values or failed, so a page's files and messages are the same
// as without it. A picture started and never asked for is removed again, nothing is left in the
// folder that no page asked for. It is used by the run's steps, away from the window's thread: its
// waits for a picture under way are for them alone.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/Webbild.h"
#include "platform/Baender.h"

namespace webexport {

class Webbildvorlauf {
public:
    // `verstecke`: the hidden-folder rule (`MacheWebbild`); `halt`: the run's stop (none: never
    // stopped), after which no picture not begun is made.
    Webbildvorlauf(std::shared_ptr<IBildwandler> wandler, album::Versteckregel verstecke,
                   const std::atomic<bool>* halt = nullptr);
    // Waits for what is still being made, and removes it (`Verwirf`).
    ~Webbildvorlauf();
    Webbildvorlauf(const Webbildvorlauf&) = delete;
    Webbildvorlauf& operator=(const Webbildvorlauf&) = delete;

    // Starts making the picture of a settled order (its quality set, its frame read) for the page
    // at `seite`, unless a picture for its target is started already.
    void Starte(const Webbildauftrag& auftrag, const std::optional<Webrahmen>& rahmen, int16_t seite);
    // The pictures started and not yet taken or removed.
    [[nodiscard]] size_t Offen() const { return mLaeufe.size(); }
    // Waits until every picture started for the pages up to `seite` is made (or failed), so that
    // the page is written once its pictures are, from what they were made of.
    void Warte(int16_t seite);
    // How a picture made ahead came out: its result, and the write error of one not written.
    struct Gemacht {
        IBildwandler::Ergebnis ergebnis = IBildwandler::Ergebnis::NichtLesbar;
        std::optional<platform::DateiFehler> schreibfehler;
    };
    // Waits for the picture started for this order's target and hands over how it came out, made
    // or failed: a failure is not tried again. Nothing when it was not
    // started, was started with other values or its work threw (the caller makes it itself).
    [[nodiscard]] std::optional<Gemacht> Nimm(const Webbildauftrag& auftrag, const std::optional<Webrahmen>& rahmen);
    // Drops the pictures of the pages up to `bisSeite` that no page took: those not begun are not
    // made, the others are waited for and the files they made anew removed.
    void Verwirf(int16_t bisSeite = INT16_MAX);

private:
    struct Lauf {
        Webbildauftrag auftrag;
        std::optional<Webrahmen> rahmen;
        int16_t seite = 0;
        bool warDa = false;  // a file of an earlier export was there: replaced when made, never removed
        Gemacht gemacht;
        std::unique_ptr<platform::Nebenarbeit> arbeit;
    };
    // Waits for a picture; false when its work threw.
    static bool warte(Lauf& lauf);

    std::shared_ptr<IBildwandler> mWandler;
    album::Versteckregel mVerstecke;
    const std::atomic<bool>* mHalt;
    std::map<std::string, std::unique_ptr<Lauf>> mLaeufe;  // by target
};

}  // namespace webexport
