#pragma once
// The page choice before a normal export: the album as a tree of ticks, the album node first and
// one node per page in page-list order. The ticks are stored in the album (`ExportAuslassen`), so
// the next export offers the same choice. Nodes are known by their place, not by their text, so a
// page named like the album keeps a node and a tick of its own.

#include <string>
#include <vector>

namespace webexport {

class Exportauswahl {
public:
    struct Knoten {
        std::string text;
        bool haken = true;
    };

    // Sizes the stored choice to the page list (new positions are exported) and fills the nodes.
    void Form_Load();
    // The user set the tick of node `nr` (1 = the album, k + 1 = page k). The album is marked
    // modified; a changed tick on the album node ticks or clears every node.
    void TreeView1_Click(size_t nr, bool haken);
    // Stores the ticks: a page without a tick is left out of the export.
    void cmsStarten_Click();

    [[nodiscard]] const std::vector<Knoten>& Knotenliste() const { return mKnoten; }  // node nr at index nr - 1

private:
    std::vector<Knoten> mKnoten;
    bool mWurzelhaken = true;
};

}  // namespace webexport
