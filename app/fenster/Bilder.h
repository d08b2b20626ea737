#pragma once
// The small pictures of the main window: the tree's node pictures ("Album", "AlbumZu", "Seite",
// "Vorlage", "Vorlagen", "VorlagenZu", "Bild", "Erde", "Optionen"), the explorer's up and down
// buttons ("ExplUp", "ExplDown"), the toolbar's picture buttons and the panels' close button ("X").
// Drawn once from the style's standard pictures or painted; an unknown key gives an empty icon.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace hauptfenster {

[[nodiscard]] QIcon Bild(const QString& schluessel);

// The program's splash picture (start-up window and about box), from the resources built into
// the program.
[[nodiscard]] QPixmap Splashbild();

// The about box's banner of `breite` × `hoehe` pixels at the device pixel ratio `dichte`: the
// program's name and subtitle, sized to fit whole, and the picture symbol, in the splash's colours.
[[nodiscard]] QPixmap Bannerbild(int breite, int hoehe, qreal dichte);

}  // namespace hauptfenster
