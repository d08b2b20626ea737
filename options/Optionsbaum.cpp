/*
 * Holds the fixed tables the options dialog is built from and turns a node key into a panel name.
 * A node names its parent by position, so the order of the rows carries the shape of the tree, and
 * the panel list is the leaves' keys with "pic" in front. Both tables are local statics, built on
 * the first call and shared by reference from then on.
 */
#include "options/Optionsbaum.h"

#include <algorithm>

namespace options {

const std::array<Optionsknoten, kKnotenanzahl>& Optionsknoten22()
{
    // A parent stands before its children and they follow it directly. The window looks a parent
    // up among the items already made and later sets the texts by walking the tree from top to
    // bottom. "Bildindex" has parent 9, which is element 8, "Spezialseiten".
    static const std::array<Optionsknoten, kKnotenanzahl> knoten{{
        {0, "Optionen", "Optionen", "Optionen", "Optionen", true},
        {1, "HTML", "HTML", "HTML", "HTML", true},
        {2, "Bezug", "Bezug", "Bezug", "Referenz", false},
        {2, "Bilder", "Bilder", "Bilder", "Picture", false},
        {2, "Menü", "Menü", "Menü", "Menu", false},
        {2, "HTMLMail", "HTML Mail", "HTMLMail", "HTMLMail", false},
        {1, "SchriftÜ", "Schrift", "Schrift", "Font", true},
        {7, "Fonts", "Schrift", "Schrift", "Font", false},
        {1, "Spezialseiten", "Spezialseiten", "Spezialseiten", "Spezial Pages", true},
        {9, "Bildindex", "Bildindex", "Bildindex", "Pictureindex", false},
        {9, "keineOptionen", "Suchseite", "Suchseite", "Searchpage", false},
        {9, "keineOptionen2", "Inhalt", "Inhalt", "Content", false},
        {9, "keineOptionen3", "Umschlag", "Umschlag", "Cover", false},
        {1, "Bearbeiten", "Bearbeiten", "Bearbeiten", "Edit", true},
        {14, "vieleBildereinf", "viele Bilder einf.", "viele Bilder einf.", "Insert many Pics ", false},
        {14, "größeändern", "größe ändern", "Größe ändern", "Change Size", false},
        {14, "Raster", "Raster", "Raster", "Grid", false},
        {14, "Sprache", "Sprache", "Sprache", "Language", false},
        {1, "VorlagenÜ", "Vorlagen", "Vorlagen", "Template", true},
        {19, "Vorlagen", "Vorlagen", "Vorlagen", "Template", false},
        {1, "StartÜ", "Start", "Start", "Start", true},
        {21, "Start", "Start", "Start", "Start", false},
    }};
    return knoten;
}

const std::array<const char*, 15>& AllePanels()
{
    static const std::array<const char*, 15> panels{
        "picBezug", "picBilder", "picMenü", "picHTMLMail", "picFonts", "picBildindex", "pickeineOptionen",
        "pickeineOptionen2", "pickeineOptionen3", "picvieleBildereinf", "picgrößeändern", "picRaster",
        "picSprache", "picVorlagen", "picStart"};
    return panels;
}

std::string PanelZuSchluessel(const std::string& schluessel)
{
    // The key "Start" gives "picStart", which is listed. The group key "StartÜ" gives "picStartÜ",
    // which is not, so the result is empty.
    const std::string name = "pic" + schluessel;
    const auto& panels = AllePanels();
    // Exact comparison: "picfonts" is not "picFonts".
    return std::find(panels.begin(), panels.end(), name) != panels.end() ? name : std::string();
}

}  // namespace options
