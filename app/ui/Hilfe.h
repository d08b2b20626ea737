#pragma once
// Opens a help topic in the user's web browser.

#include <string>

#include "app/shell/Hilfe.h"

namespace ui {

void ZeigeHilfe(shell::Hilfebuch buch, const std::string& thema);

}  // namespace ui
