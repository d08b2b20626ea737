#pragma once
// The figures of the system panel: free physical memory and free page file from the kernel's memory
// status (/proc/meminfo; the swap space stands for the page file, which Linux has not), the three
// old resource shares (always 100: Linux has no 16-bit resource heaps, so the resource warning
// never shows), and how each row of the panel shows them: bar width, value text and colours. Plain
// values, no widgets.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "album/Meldungsstil.h"

namespace shell {

// Bytes, 64-bit: machines have more memory than 32 bits count.
struct Speicherstatus {
    int64_t physischGesamt = 0;
    int64_t physischFrei = 0;
    int64_t auslagerungGesamt = 0;
    int64_t auslagerungFrei = 0;
};

// Reads MemTotal, MemAvailable (MemFree on old kernels), SwapTotal and SwapFree from the text of
// /proc/meminfo (values in kB). Nothing when the physical figures are missing.
[[nodiscard]] std::optional<Speicherstatus> LeseMeminfo(std::string_view text);
// The same from the running system's /proc/meminfo.
[[nodiscard]] std::optional<Speicherstatus> AktuellerSpeicherstatus();

enum class Balkenfarbe { Dunkelblau, Rot };

struct Zeile {
    double breite = 0;      // coloured bar width in the reference width's unit
    std::string text;       // " 512 MB", " 87 %"
    Balkenfarbe balken = Balkenfarbe::Dunkelblau;
    bool textRot = false;   // only the resource rows colour their text
};

struct Systemanzeige {
    int32_t FreiRAM = 0, FreiAusl = 0, FreiSYSTEM = 100, FreiGDI = 100, FreiUSER = 100;
    Zeile ram, ausl, gdi, user, system;
};

// A number as text with a leading blank when it is not negative.
[[nodiscard]] std::string StrZahl(int64_t zahl);

// One resource row: red bar and red text below 15 %.
[[nodiscard]] Zeile RessourcenZeile(int32_t anteil, double referenzbreite);

// The five rows for a full bar of `referenzbreite`. A total of 0 (no swap) gives an empty bar
// instead of a division by zero.
[[nodiscard]] Systemanzeige BerechneSystemanzeige(const Speicherstatus& status, double referenzbreite);

// Whether a page may be made or opened: warns while a resource share is below 15 and asks abort,
// retry or ignore; retry refreshes and asks again. `aktualisiere` returns the current figures,
// `frage` shows the warning and returns the answer.
template <typename Aktualisiere, typename Frage>
bool PruefeRessourcen(Aktualisiere aktualisiere, Frage frage)
{
    for (;;) {
        const Systemanzeige a = aktualisiere();
        if (a.FreiGDI >= 15 && a.FreiSYSTEM >= 15 && a.FreiUSER >= 15)
            return true;
        const album::Antwort antwort = frage();
        if (antwort != album::Antwort::Wiederholen)
            return antwort == album::Antwort::Ignorieren;
    }
}

// Title and text of the resource warning (German in both languages).
inline constexpr const char* kRessourcenTitel = "Warnung: Systemressourcen";
[[nodiscard]] std::string RessourcenWarnung();

}  // namespace shell
