#pragma once
// The dialog service of the windowed program: Qt's colour, file and font dialogs and the
// unsaved-files window. The program's own service above it adds the picture chooser (its picture
// explorer) and the notice window.

#include <functional>
#include <memory>
#include <string>

#include <QString>

class QInputDialog;

#include "album/Dialoge.h"

namespace ui {

// The folder a file dialog opens in: `pfad` while it names an existing file or folder, else the
// user's pictures folder (documents folder with `dokumente`), else the home folder. A first save
// thus never lands in the working folder.
[[nodiscard]] QString DialogStartordner(const std::string& pfad, bool dokumente = false);

// Gives an input dialog its title and prompt and makes it wide enough that the title bar shows
// the title whole beside its buttons.
void RichteEingabedialogEin(QInputDialog& dialog, const std::string& titel, const std::string& aufforderung);

class QtDialoge : public album::IDialogdienst {
public:
    std::optional<int32_t> Farbe(int32_t start) override;
    std::string Datei(const album::DateiAnfrage& anfrage) override;
    album::DateiAntwort DateiMitFilter(const album::DateiAnfrage& anfrage) override;
    std::optional<album::tSchrift> Schrift(const album::tSchrift& start) override;
    std::optional<album::Antwort> Ungespeichert(const std::string& liste) override;
    std::string Eingabe(const std::string& aufforderung, const std::string& titel, const std::string& vorgabe) override;
    std::optional<int32_t> Auswahl(const std::string& titel, const std::string& frage,
                                   const std::vector<std::string>& zeilen, int32_t start) override;
    std::optional<int32_t> Knopffrage(const std::string& titel, const std::string& frage,
                                      const std::vector<std::string>& knoepfe, size_t vorgabe) override;
};

// Registers the Qt message box and `dialoge` (Qt's dialogs with the program's own windows added)
// for the album core.
void RichteDiensteEin(std::shared_ptr<QtDialoge> dialoge);

}  // namespace ui
