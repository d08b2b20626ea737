#pragma once
// The one message that names the media files the pages of an open could not find or read, page
// by page, so that a page does not just show an empty box where its picture was.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace album {

// The files of one page (`seite`, its name; "" for a page without one) that could not be found or
// read.
struct Seitenbefund {
    std::string seite;
    std::vector<std::string> dateien;
    // Those of `dateien` the machine kept from being read (their helper process taken away): not
    // read now, which says nothing of the file.
    std::set<std::string> nichtJetzt{};
    bool operator==(const Seitenbefund&) const = default;
};

// How many files the message names at most, and how many pages it names for one file; the rest
// are counted.
inline constexpr size_t kBefundZeilen = 20;
inline constexpr size_t kBefundSeitennamen = 10;

// " (jetzt nicht gelesen)" (" (not read now)"): what follows the name of a file the machine kept
// from being read (its helper process taken away), which says nothing of the file.
[[nodiscard]] std::string JetztNichtGelesen();

// The message, named once a run, that a helper program of the installation (at `pfad`) is missing
// or does not start: the files it reads cannot be read until the program is installed anew.
[[nodiscard]] Nachricht HilfsprogrammFehlt(const std::string& pfad);

// "… und 3 weitere" ("… and 3 more"): what a list of a message leaves out.
[[nodiscard]] std::string Weitere(size_t anzahl);

// The message in the user's language: each file once, with "(nicht gefunden)" when nothing is at
// its path, "(jetzt nicht gelesen)" for one the machine kept from being read, else "(nicht
// lesbar)". The files of one page come under its name; those of several
// pages each with the names of the pages that miss it. Past `kBefundZeilen` files, and past
// `kBefundSeitennamen` pages of one file, the rest are counted ("… und 3 weitere").
[[nodiscard]] Nachricht BefundNachricht(const std::vector<Seitenbefund>& seiten);

}  // namespace album
