#pragma once
// The option tree of the options dialog: 22 nodes in a fixed order. A leaf shows the panel named
// "pic" followed by its key; a group node has no panel, so clicking it leaves the panel area empty.

#include <array>
#include <string>

namespace options {

struct Optionsknoten {
    int eltern = 0;            // position (1-based) of the parent; 0 for the root
    const char* schluessel;    // key; the panel is "pic" + key
    const char* gebaut;        // text the tree is built with
    const char* deutsch;       // text set by the German captions
    const char* englisch;      // text set by the English captions
    bool gruppe;               // group node: expanded, globe picture, no panel
};

inline constexpr int kKnotenanzahl = 22;

// The nodes in the order they are added; position p is element p - 1.
[[nodiscard]] const std::array<Optionsknoten, kKnotenanzahl>& Optionsknoten22();

// The panel a node with this key shows, or "" for a key without one (group nodes, unknown keys).
[[nodiscard]] std::string PanelZuSchluessel(const std::string& schluessel);

// Every panel of the dialog, in the order of the tree.
[[nodiscard]] const std::array<const char*, 15>& AllePanels();

}  // namespace options
