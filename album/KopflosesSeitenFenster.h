#pragma once
// A page window without widgets. It stands in for the page window in the slot table until the page
// editor registers its own factory, and serves tests: it keeps its caption, counts activations,
// saves its page through `SpeichereSeite` (showing what it reports, as a window does; an album
// without a file fails) and gives its slot back when closed. It never asks anything: the album operations offer to save before they
// close pages.

#include <cstdint>
#include <functional>
#include <string>

#include "album/Albumoperationen.h"
#include "album/Ergebnis.h"
#include "album/SeitenFenster.h"

namespace album {

class KopflosesSeitenFenster : public ISeitenFenster {
public:
    explicit KopflosesSeitenFenster(int16_t slot) : mSlot(slot) {}

    [[nodiscard]] int Slot() const override { return mSlot; }
    void SetzeTitel(const std::string& titel) override { mTitel = titel; }
    [[nodiscard]] std::string Titel() const override { return mTitel; }
    void Aktiviere() override { ++mAktivierungen; }
    void Schliesse(bool ohneFrage) override;
    void SpeicherDieseForm(bool speichernUnter, bool ohneFrage, std::function<void(Seitensicherung)> danach) override;
    void NeuZeichnen() override { ++mNeuZeichnungen; }

    [[nodiscard]] int Aktivierungen() const { return mAktivierungen; }
    [[nodiscard]] int NeuZeichnungen() const { return mNeuZeichnungen; }

private:
    int16_t mSlot;
    std::string mTitel;
    int mAktivierungen = 0;
    int mNeuZeichnungen = 0;
};

// Saves the page of a slot to its page file: the file the entry names, or for a page that has none
// yet a free name in the album's folder (`FreieSeitendatei`); a file outside the album's folder is
// refused with its message: the album looks for its pages nowhere else. With `speichernUnter` the user chooses the file; a page file chosen
// inside the album's folder becomes the page's file, one elsewhere is a copy and the page keeps
// its own. The album has a file: one never saved is saved instead, by the caller, with this page.
// On success the entry names the file, the page is no longer modified, and the album's lock is
// taken when it has become free.
// `schreibe` writes the file and reports its own failure (the window's `SpeichereDatei`, or more
// file types, such as a web page).
using Seitenschreiber = std::function<bool(const std::string& ziel, int16_t slot)>;
[[nodiscard]] Ergebnis<Speicherergebnis> SpeichereSeite(int16_t slot, bool speichernUnter, const Seitenschreiber& schreibe);

}  // namespace album
