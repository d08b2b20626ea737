/*
 * Builds the messages about media files that could not be shown; it only returns them and displays
 * nothing. `BefundNachricht` turns the findings around, from files by page to pages by file, and
 * then writes one line with the reason for each file, up to a limit, and counts the rest.
 */
#include "album/Medienbefund.h"

#include <algorithm>
#include <utility>

#include "album/Existenz.h"
#include "album/Kern.h"

namespace album {

namespace {

// The file and why it is not shown.
std::string zeile(const std::string& datei, bool nichtJetzt)
{
    // Decided before the disk is looked at: a file that is there would otherwise be called
    // unreadable, although nobody could try it.
    if (nichtJetzt)
        return datei + JetztNichtGelesen();
    return datei + (Existiert(datei, true) ? Text(" (nicht lesbar)", " (cannot be read)") : Text(" (nicht gefunden)", " (not found)"));
}

}  // namespace

std::string JetztNichtGelesen()
{
    return Text(" (jetzt nicht gelesen)", " (not read now)");
}

Nachricht HilfsprogrammFehlt(const std::string& pfad)
{
    return {Text("Das Hilfsprogramm \"", "The helper program \"") + pfad +
                Text("\" fehlt oder startet nicht. Dateien, die es liest (die selteneren Bildarten wie PSD, IFF, "
                     "SGI, OpenEXR und WebP), können nicht gelesen werden, bis Brisora neu installiert ist.",
                     "\" is missing or does not start. Files it reads (the rarer picture kinds such as PSD, IFF, SGI, "
                     "OpenEXR and WebP) cannot be read until Brisora is installed again."),
            Stil::Ok | Stil::Ausrufezeichen, Text("Installation", "Installation")};
}

std::string Weitere(size_t anzahl)
{
    return Text("… und ", "… and ") + std::to_string(anzahl) + Text(" weitere", " more");
}

Nachricht BefundNachricht(const std::vector<Seitenbefund>& seiten)
{
    // Each file once, with the pages that miss it: a design picture missing on every page of a
    // large album takes two lines, not two for each page.
    std::vector<std::pair<std::string, std::vector<std::string>>> dateien;
    std::set<std::string> nichtJetzt;
    size_t mitDateien = 0;
    for (const auto& seite : seiten) {
        // Pages without missing files do not count, so one affected page among many still gets the
        // short form with a single heading.
        mitDateien += seite.dateien.empty() ? 0 : 1;
        // Gathered over all pages: a file marked on one page is shown as not read now for every
        // page that lists it.
        nichtJetzt.insert(seite.nichtJetzt.begin(), seite.nichtJetzt.end());
        for (const auto& datei : seite.dateien) {
            // Searching a list keeps the files in the order in which the pages first name them.
            auto it = std::find_if(dateien.begin(), dateien.end(), [&](const auto& d) { return d.first == datei; });
            if (it == dateien.end())
                it = dateien.insert(dateien.end(), {datei, {}});
            // A page without a name still adds its file, which then has no line of pages.
            if (!seite.seite.empty())
                it->second.push_back(seite.seite);
        }
    }
    std::string text = Text("Diese Dateien konnten nicht gefunden oder nicht gelesen werden; ihre Seiten zeigen sie "
                            "nicht:",
                            "These files could not be found or read; their pages do not show them:");
    const bool eineSeite = mitDateien == 1;
    // One page with files means that the list is not empty, so `front()` is valid. Each file then
    // carries the same page name, and the first one can supply the heading.
    if (eineSeite && !dateien.front().second.empty())
        text += "\r\r[" + dateien.front().second.front() + "]";
    else
        text += "\r";
    // With 23 files, 20 are listed and the closing line counts the other 3.
    const size_t gezeigt = std::min(dateien.size(), kBefundZeilen);
    for (size_t i = 0; i < gezeigt; ++i) {
        const auto& [datei, namen] = dateien[i];
        text += "\r" + zeile(datei, nichtJetzt.contains(datei));
        // The page is already in the heading, or there is no name to give.
        if (eineSeite || namen.empty())
            continue;
        std::string liste;
        for (size_t n = 0; n < namen.size() && n < kBefundSeitennamen; ++n)
            liste += (liste.empty() ? "" : ", ") + namen[n];
        // A file missing on 12 pages gets ten names, followed by a count of 2.
        if (namen.size() > kBefundSeitennamen)
            liste += ", " + Weitere(namen.size() - kBefundSeitennamen);
        text += "\r[" + liste + "]";
    }
    if (dateien.size() > gezeigt)
        text += "\r" + Weitere(dateien.size() - gezeigt);
    return {std::move(text), Stil::Ok | Stil::Ausrufezeichen, Text("Warnung", "Attention")};
}

}  // namespace album
