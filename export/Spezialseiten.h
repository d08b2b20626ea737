#pragma once
// The generated pages of an album: front and back cover, table of contents, search page and
// picture index. Each finds its page by its German or English name and, after the user agreed,
// makes it again, or makes a new one; declining changes nothing. The pages are ordinary album
// pages, marked modified and written with the album. Each asks and tells through the services it
// is given; what it tells is left in their messages.

#include <cstdint>
#include <functional>

#include "export/Generatorschritte.h"

namespace webexport {

// The front cover from the album's cover template, titled with the album name (linked to the page
// after it), as the first page. False when the user kept an existing one.
bool ErzeugeUmschlagVorne(Generatordienste& dienste);
// The back cover from the cover template, as the last page. False when the user kept an existing one.
bool ErzeugeUmschlagHinten(Generatordienste& dienste);
// The table of contents: a heading and one linked line per page that is not reserved, at the start
// (after a front cover) or at the end (before a back cover). False when the user kept an existing one.
bool ErzeugeInhaltsverzeichnis(bool amAnfang, Generatordienste& dienste);
// The search page: a heading and a search element; a remade page keeps its place and its first
// search element (moved into place), so remaking never piles elements up. False when declined.
bool ErzeugeSuchseite(Generatordienste& dienste);
// The picture index: one thumbnail (written into the album folder's "BildIndexThumps") of every
// picture of the album's pages, linked to the picture, with a "zur Seite" link to its page. A
// picture the page writer would refuse (`MediumErlaubt`) gets none; the thumbnail size is bounded
// (`BegrenzeWebbildgroesse`); both are told in one notice at the end, after the thumbnails that
// could not be made. The page is made at once; its thumbnails are made from the pictures away from
// the window's thread, as a job with its progress and "Abbrechen" (`album::Nebenher`), and the page
// is drawn anew with them. `danach` runs on the window's thread once that is done (at once when the
// user kept an existing index); `dienste` must live until then.
void ErzeugeBildIndex(bool amAnfang, Generatordienste& dienste, std::function<void()> danach);

}  // namespace webexport
