#pragma once
// The user's settings store of the windowed program: application "Brisora", kept apart from the
// options file (the recent albums, the main window's place on the screen).

#include <QSettings>

namespace ui {

[[nodiscard]] inline QSettings Benutzereinstellungen()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brisora"), QStringLiteral("Brisora"));
}

}  // namespace ui
