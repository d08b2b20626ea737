#pragma once
// The tools the explorer hands its selection to: printing, the AVI maker, the red-eye window, the
// panorama maker, the photo editor, the splitter, the file properties and help. They belong to
// other parts of the program; the explorer reaches them only through this interface, and each
// call returns when the tool is done with the files.

#include <string>
#include <vector>

namespace explorer {

class IExplorerWerkzeuge {
public:
    virtual ~IExplorerWerkzeuge() = default;
    virtual void Drucken(const std::vector<std::string>& pfade) = 0;
    virtual void MakeAVI(const std::vector<std::string>& pfade) = 0;
    virtual void RoteAugen(const std::string& pfad) = 0;  // one picture; called once per selected file
    virtual void Panorama(const std::vector<std::string>& pfade) = 0;
    virtual void Bildbearbeitung(const std::vector<std::string>& pfade) = 0;
    virtual void Teilen(const std::vector<std::string>& pfade) = 0;
    virtual void Eigenschaften(const std::string& pfad) = 0;
    virtual void Hilfe(const std::string& thema) = 0;
};

}  // namespace explorer
