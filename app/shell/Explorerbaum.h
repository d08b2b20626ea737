#pragma once
// The album explorer tree as plain data, and what the user does with it: renaming the album (with
// its file) or a page (whose file takes the name at the next album save) in place, and moving a
// page one place up or down. A node's index counts from 1 in the order the tree is built, so a
// page's position in the page list is its index − 1.
// Renames work on `kern().AlbumDaten`, ask and report through `ZeigeMeldung`, and never let a
// typed name leave the album's folder.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/Seite.h"
#include "app/shell/Sprache.h"

namespace shell {

struct Knoten {
    std::string schluessel;  // "" for the album and the page nodes
    std::string text;
    int eltern = 0;          // index of the parent node, 0 for a top-level node
    std::string bild;        // picture key, and the one shown while expanded
    std::string bildOffen;
    bool aufgeklappt = false;
    bool operator==(const Knoten&) const = default;
};

// The album node, one node per page in page-list order, the template folder and its three nodes.
[[nodiscard]] std::vector<Knoten> ExplorerKnoten(const album::tAlbum& album, const Knotentexte& texte);

struct Umbenennung {
    bool abbrechen = false;  // the label keeps its old text
    std::string text;        // the label's text when not cancelled
};

// The label edit of node `index` (1 album, 2 … page count + 1 pages, anything else a template
// node) from `alterText` to `neu`.
Umbenennung BenenneKnotenUm(int index, const std::string& alterText, const std::string& neu);

// The move of the "ExplUp"/"ExplDown" buttons for the page at position `p` of `n` pages: the
// positions for `VerschiebeSeite`, wrapping at either end; nothing for the album node (p = 0) or
// another description.
[[nodiscard]] std::optional<std::pair<int, int>> SeitenZug(int p, int n, const std::string& beschreibung);

}  // namespace shell
