#pragma once
// The program's dialog service: Qt's dialogs, with the program's own windows that live above them:
// the picture explorer as the picture chooser and the notice window `frmHinweis` for the numbered
// notices.

#include <string>

#include "ui/QtDialoge.h"

class Programmdialoge : public ui::QtDialoge {
public:
    album::Bildwahl Bildauswahl(const std::string& startordner, album::Explorermodus modus) override;
    void Hinweis(int nummer, const std::string& text) override;
};
