#pragma once
// The one message that names the media files the pages of an open could not find or read, page
// by page, so that a page does not just show an empty box where its picture was.

#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace album {

// The files of one page (`seite`, its name; "" for a page without one) that could not be found or
// read.
struct Seitenbefund {
    std::string seite;
    std::vector<std::string> dateien;
    bool operator==(const Seitenbefund&) const = default;
};

// The message in the user's language: each file with "(nicht gefunden)" when nothing is at its
// path, else "(nicht lesbar)", under its page's name; pages without files are left out.
[[nodiscard]] Nachricht BefundNachricht(const std::vector<Seitenbefund>& seiten);

}  // namespace album
