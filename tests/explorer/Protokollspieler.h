/*
 * Stands in for a real media device: each command is appended to a shared list as a short text,
 * and each query returns the value the test has set. Commands do not change the answers, so after
 * "play 5000" the position is still what the test put there.
 */
#pragma once
// A media device that records the commands it gets and reports the position the test sets.

#include <optional>
#include <string>
#include <vector>

#include "tools/explorer/Medienvorschau.h"

namespace explorertest {

using explorer::Cdspur;

// Kept outside the device so a test can read it after handing the device over. An empty optional
// means unknown; gemacht is counted by whoever makes the device.
struct Geraetezustand {
    std::vector<std::string> befehle;
    std::optional<int64_t> position;
    std::optional<int64_t> laenge;
    std::optional<Cdspur> spur;
    std::optional<int> vorbereitung;
    int gemacht = 0;
};

class Protokollspieler : public explorer::IMedienspieler {
public:
    explicit Protokollspieler(Geraetezustand& z) : mZ(z) {}
    void Zeige(bool sichtbar) override { mZ.befehle.push_back(sichtbar ? "zeige" : "verberge"); }
    void Oeffne(const std::string& pfad) override { mZ.befehle.push_back("open " + pfad); }
    void Stoppe() override { mZ.befehle.push_back("stop"); }
    void Schliesse() override { mZ.befehle.push_back("close"); }
    void Spiele(int64_t abMs) override { mZ.befehle.push_back("play " + std::to_string(abMs)); }
    void Naechste() override { mZ.befehle.push_back("next"); }
    std::optional<int64_t> Position() const override { return mZ.position; }
    std::optional<int64_t> Laenge() const override { return mZ.laenge; }
    std::optional<Cdspur> Spur() const override { return mZ.spur; }
    std::optional<int> Vorbereitung() const override { return mZ.vorbereitung; }

private:
    Geraetezustand& mZ;
};

}  // namespace explorertest
