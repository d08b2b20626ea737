#pragma once
// The tools the picture explorer hands its selection to, as this program has them: the print
// sheet, the AVI maker, the panorama wizard, the splitter, the red-eye window and the photo design
// assistant open modally in this program as fresh windows with the files (the last two as the
// start modes "/r" and "/b" show them); the file properties show in a message; help opens the
// book of the chosen language. The print sheet prints on the program's printer, handed in.

#include <functional>
#include <utility>

#include "tools/explorer/fenster/Werkzeuge.h"

class QDialog;

namespace druck {
class IDrucker;
}

namespace hauptfenster {

class ExplorerWerkzeuge : public explorer::IExplorerWerkzeuge {
public:
    // `drucker` gives the program's printer, made when it is first needed.
    explicit ExplorerWerkzeuge(std::function<druck::IDrucker&()> drucker) : mDrucker(std::move(drucker)) {}

    void Drucken(const std::vector<std::string>& pfade) override;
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
    std::function<druck::IDrucker&()> mDrucker;
};

// The properties text of a file: name, folder, type, size, dates and permissions.
[[nodiscard]] std::string Eigenschaftstext(const std::string& pfad);

}  // namespace hauptfenster
