#pragma once
// The recent-album list in the user's settings store: application "Brisora", section
// "Recent Files", values "RecentFile1" … "RecentFile10", newest first.

#include <string>

#include "app/shell/LetzteDateien.h"

namespace hauptfenster {

[[nodiscard]] shell::Dateiliste LiesLetzteDateien();
void SchreibeLetzteDateien(const shell::Dateiliste& werte);

// Records an album that was opened or saved and refreshes the main window's menu. The options file
// is written at once too: it names the last album for the start with the recently opened album,
// which must hold after a run that never ended normally.
void NeueLetzteDatei(const std::string& pfad);
// The list follows an album renamed from `alt` to `neu`; refreshes the main window's menu.
void LetzteDateiUmbenannt(const std::string& alt, const std::string& neu);
// Drops the albums that no longer exist (once their opening said so), so no dead entry stays for
// ever, and refreshes the main window's menu.
void EntferneVerschwundeneLetzteDateien();

}  // namespace hauptfenster
