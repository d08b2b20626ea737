#pragma once
// The program's dialog service: Qt's dialogs, and the notice window `frmHinweis` for the numbered
// notices, which lives above the Qt dialogs.

#include <string>

#include "ui/QtDialoge.h"

class Programmdialoge : public ui::QtDialoge {
public:
    void Hinweis(int nummer, const std::string& text) override;
};
