#pragma once
// Choosing the insert tool: one step for the page's Insert menu and the tool window's buttons.

#include <string>

namespace seiten {

// Arms the insert tool `wort` (`seitenfenster::kBild`, `kBilder`, …; any other word, "" among
// them, is the pointer tool): the tool word every page's workspace reads, and the cross pointer on
// every open page (the default pointer for the pointer tool). Many pictures say in the status line
// what to do on the page; leaving that tool for another puts the ready text back, so its hint does
// not stay behind.
void WaehleWerkzeug(const std::string& wort);

// The tool word alone ("" the pointer tool), which the tool window shows as its pressed button.
void SetzeWerkzeug(const std::string& wort);

}  // namespace seiten
