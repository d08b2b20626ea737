#pragma once
// The judgements of the files the next pages take into the web album, made on the band work's
// threads while the export run writes the page before them, so that the run's window never reads a
// picture whole or waits for a sound's helper: a picture is read whole by the page's reading
// (`imaging::IstGanzesBild`), a sound judged and made into what the web album plays
// (`BereiteWebklang`). Both keep their outcome by the state of the file, so when the page is
// written and opens each file once more (to copy it from that open file), the judgement of a file
// unchanged since is known. A file that lies in a hidden folder is not read at all. It is used by
// the run's steps, away from the window's thread: letting go of a judgement under way waits for it.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "export/Exportzustand.h"
#include "platform/Baender.h"

namespace webexport {

class Medienvorlauf {
public:
    // `verstecke`: the hidden-folder rule; `programmpfad`: where sounds are made; `halt`: the run's
    // stop (none: never stopped), after which nothing more is judged or made.
    Medienvorlauf(album::Versteckregel verstecke, std::string programmpfad, const std::atomic<bool>* halt = nullptr);
    // Stops the sounds being made (their helpers are killed) and waits for what is under way.
    ~Medienvorlauf();
    Medienvorlauf(const Medienvorlauf&) = delete;
    Medienvorlauf& operator=(const Medienvorlauf&) = delete;

    // Starts judging the files the page at `seite` takes (as the page writer planned them), each
    // file of a kind once while its judgement is kept here.
    void Starte(const std::vector<Mediengesuch>& gesuche, int16_t seite);
    // Waits for the judgements started for the pages up to `seite`, so that the page's writer finds
    // them made and does not make them a second time.
    void Warte(int16_t seite);
    // Lets go of the judgements started for the pages up to `bisSeite` (waiting for any under way).
    void Verwirf(int16_t bisSeite = INT16_MAX);
    // Stops the sounds being made (their helpers are killed) and lets go of every judgement: for a
    // run that ends early, which then waits for no helper's bound.
    void Halte();

private:
    struct Lauf {
        int16_t erste = INT16_MAX;  // the first page that waits for it
        int16_t letzte = 0;         // the last page it is kept for
        std::unique_ptr<platform::Nebenarbeit> arbeit;
    };
    album::Versteckregel mVerstecke;
    std::string mProgrammpfad;
    std::atomic<bool> mHalt{false};
    const std::atomic<bool>* mLaufHalt;
    std::map<std::pair<std::string, Medienart>, Lauf> mLaeufe;
};

}  // namespace webexport
