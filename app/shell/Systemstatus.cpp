/*
 * Turns the kernel's memory figures into the rows of the system panel. `AktuellerSpeicherstatus`
 * reads the text, `LeseMeminfo` takes the byte counts out of it with `wert`, and
 * `BerechneSystemanzeige` makes bar widths, texts and colours from them. Reading and computing are
 * apart, so the last two work on any given text or figures.
 */
#include "app/shell/Systemstatus.h"

#include <fstream>
#include <sstream>

#include "platform/Zahlen.h"

namespace shell {

namespace {

// The value of "Name:   1234 kB" in bytes, or nothing.
std::optional<int64_t> wert(std::string_view text, std::string_view name)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t ende = text.find('\n', pos);
        if (ende == std::string_view::npos)
            ende = text.size();
        const std::string_view zeile = text.substr(pos, ende - pos);
        // The colon must follow the name directly, so a longer name that merely begins the same
        // does not match. The length test comes first and keeps the index inside the line.
        if (zeile.size() > name.size() && zeile.substr(0, name.size()) == name && zeile[name.size()] == ':') {
            int64_t kb = 0;
            bool ziffern = false;
            for (char c : zeile.substr(name.size() + 1)) {
                if (c >= '0' && c <= '9') {
                    // Keeps `kb * 10 + 9` within INT64_MAX / 1024, so neither the next digit nor
                    // the final multiplication by 1024 can overflow. A larger number counts as
                    // unreadable.
                    if (kb > (INT64_MAX / 1024 - 9) / 10)
                        return std::nullopt;
                    kb = kb * 10 + (c - '0');
                    ziffern = true;
                } else if (ziffern) {
                    // The number ends at the first character after its digits, which leaves out
                    // the unit: "MemFree:   1234 kB" gives 1234 * 1024 = 1263616.
                    break;
                }
            }
            // A line with the right name but no digits ends the search; later lines are not tried.
            if (!ziffern)
                return std::nullopt;
            return kb * 1024;
        }
        pos = ende + 1;
    }
    return std::nullopt;
}

int32_t mebibyte(int64_t bytes)
{
    return platform::Runde32(static_cast<double>(bytes) / 1024.0 / 1024.0);
}

}  // namespace

std::optional<Speicherstatus> LeseMeminfo(std::string_view text)
{
    const auto gesamt = wert(text, "MemTotal");
    auto frei = wert(text, "MemAvailable");
    if (!frei)
        frei = wert(text, "MemFree");
    if (!gesamt || !frei)
        return std::nullopt;
    Speicherstatus status;
    status.physischGesamt = *gesamt;
    status.physischFrei = *frei;
    // Missing swap figures count as 0 rather than as a failure, since a system can run without
    // swap.
    status.auslagerungGesamt = wert(text, "SwapTotal").value_or(0);
    status.auslagerungFrei = wert(text, "SwapFree").value_or(0);
    return status;
}

std::optional<Speicherstatus> AktuellerSpeicherstatus()
{
    std::ifstream datei("/proc/meminfo");
    // Without a readable file there is no value, which callers must tell apart from a status full
    // of zeros.
    if (!datei)
        return std::nullopt;
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return LeseMeminfo(inhalt.str());
}

Zeile RessourcenZeile(int32_t anteil, double referenzbreite)
{
    Zeile zeile;
    // A share of 14 at a reference width of 200 gives a bar of 28 in red; 15 is already dark blue.
    zeile.breite = referenzbreite * anteil / 100.0;
    zeile.text = StrZahl(anteil) + " %";
    const bool knapp = anteil < 15;
    zeile.balken = knapp ? Balkenfarbe::Rot : Balkenfarbe::Dunkelblau;
    zeile.textRot = knapp;
    return zeile;
}

std::string StrZahl(int64_t zahl)
{
    // 7 becomes " 7" and -3 stays "-3", so the sign takes the place of the blank.
    return (zahl >= 0 ? " " : "") + std::to_string(zahl);
}

Systemanzeige BerechneSystemanzeige(const Speicherstatus& status, double referenzbreite)
{
    Systemanzeige a;
    // With a total of 0 the width keeps its initial 0, but the text and colour below are still
    // set.
    if (status.physischGesamt > 0)
        a.ram.breite = static_cast<float>(static_cast<double>(status.physischFrei) * referenzbreite
                                          / static_cast<double>(status.physischGesamt));
    a.FreiRAM = mebibyte(status.physischFrei);
    a.ram.text = StrZahl(a.FreiRAM) + " MB";
    a.ram.balken = status.physischFrei / 1024.0 < 8 ? Balkenfarbe::Rot : Balkenfarbe::Dunkelblau;

    // The swap row follows the same pattern as the memory row, with its own totals and colour
    // limit.
    a.FreiAusl = mebibyte(status.auslagerungFrei);
    if (status.auslagerungGesamt > 0)
        a.ausl.breite = static_cast<double>(status.auslagerungFrei) * referenzbreite
                        / static_cast<double>(status.auslagerungGesamt);
    a.ausl.text = StrZahl(a.FreiAusl) + " MB";
    a.ausl.balken = status.auslagerungFrei / 1024.0 < 40 ? Balkenfarbe::Rot : Balkenfarbe::Dunkelblau;

    // The old 16-bit resource heaps do not exist here: every share is free.
    a.FreiUSER = a.FreiSYSTEM = a.FreiGDI = 100;
    // At a share of 100 each of these rows has a full dark blue bar and the text " 100 %".
    a.gdi = RessourcenZeile(a.FreiGDI, referenzbreite);
    a.system = RessourcenZeile(a.FreiSYSTEM, referenzbreite);
    a.user = RessourcenZeile(a.FreiUSER, referenzbreite);
    return a;
}

std::string RessourcenWarnung()
{
    return "Ihr System verfügt nur noch über bedenklich wenig Systemressourcen\r\r"
           "- Beenden Sie andere Anwendungen\r- Schliessen Sie Seiten des Albums\r"
           "- Kaufen Sie sich einen besseren PC?\r\r";
}

}  // namespace shell
