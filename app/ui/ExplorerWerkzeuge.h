#pragma once
// The tools the picture explorer hands its selection to, as this program has them: the print
// sheet, the AVI maker, the panorama wizard and the splitter open modally as fresh windows with
// the files; the red-eye tool and the photo editor run as the program's own tool modes ("/r",
// "/b") with the chosen files and are waited for; the file properties show in a message; help
// opens the German help book.

#include <functional>

#include "tools/explorer/ui/Werkzeuge.h"

class QDialog;

namespace ui {

class ExplorerWerkzeuge : public explorer::IExplorerWerkzeuge {
public:
    void Drucken(const std::string& druckdateien) override;
    void MakeAVI(const std::vector<std::string>& pfade) override;
    void RoteAugen(const std::string& pfad) override;
    void Panorama(const std::vector<std::string>& pfade) override;
    void Bildbearbeitung(const std::vector<std::string>& pfade) override;
    void Teilen(const std::vector<std::string>& pfade) override;
    void Eigenschaften(const std::string& pfad) override;
    void Hilfe(const std::string& thema) override;

    // Shows a tool window modally (default exec()); tests look at the filled window instead.
    std::function<void(QDialog&)> ZeigeModal;

private:
    void zeige(QDialog& fenster);
};

// The properties text of a file: name, folder, type, size, dates and permissions.
[[nodiscard]] std::string Eigenschaftstext(const std::string& pfad);

}  // namespace ui
