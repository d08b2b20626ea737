#pragma once
// Element activation: making one element control of a page show its record, and the copy-back
// of a text's shown size. Each takes the page slot and the element number; the surface of the
// slot must have loaded the element's control and the page record must hold the element. A call
// whose slot, record or control is missing changes nothing and returns false. Controls are
// driven late-bound, by contract name, as every other part of the program drives them.

#include <cstdint>
#include <optional>

#include "album/Elemente.h"
#include "platform/Picture.h"
#include "pages/Vorgelesen.h"

namespace seiten {

class Suchfeld;

// Shows text n: places its label at the record's place, fills an empty display text from the
// typed text (the record keeps that copy), applies `SpeichereTexte` and selects the text alone.
bool AktiviereText(int16_t slot, int32_t n);
// Applies the link look, the display text and the font to label n, and copies the size the label
// took (and its place) back into the record, saturated to the record's 2-byte range.
bool SpeichereTexte(int16_t slot, int32_t n);

// The scaled way's sizes for picture b: the size it is drawn at (the record's drawn size, else its
// box; fitted to the picture's proportions when it keeps them), the frame's width inside that, and
// the least size the file is decoded to (the inner rectangle; 0 × 0, whole, for the lake effect).
struct Zeichenmass {
    int32_t breite = 0;
    int32_t hoehe = 0;
    int32_t rahmen = 0;
    int32_t minBreite = 0;
    int32_t minHoehe = 0;
};
[[nodiscard]] Zeichenmass ZeichenmassVon(const album::tBildElement& b);

// True when the activation draws picture b at its display size (the scaled way: framed, or the
// album loads pictures reduced); else the box gets the whole file and scales it as it paints.
[[nodiscard]] bool ZeichnetSkaliert(const album::tBildElement& b);
// Picture b drawn the scaled way (its display size, lake reflection, frame) from `ganz`, the whole
// picture a box of the plain way holds, without reading the file again.
[[nodiscard]] platform::PicturePtr ZeichneAusGanzemBild(const album::tBildElement& b, const platform::PicturePtr& ganz);

// Shows picture n in its image box: a box left empty (a click with the picture tool) first takes
// the picture's own size, shrunk in proportion to the visible page where larger. Then it places
// the box and, when the box does not show the file yet, has the file read on the surface's
// `Lader` (icons, metafiles, GIF files and the "AnyGif" effect whole, at no drawn size; drawn at
// its display size with the dynamic frame and the static lake reflection when the picture is
// framed or the album loads pictures reduced; else whole). It sets scale method, aspect, rotation
// and drawn size, and selects it unless an insert tool for pictures is armed. The scaled way
// records the drawn size in the record. `flag` is passed as False.
// The picture comes later, in the event loop: until then the box shows the element's box
// (`Seitenflaeche::ZeigeBildLesend`), and a file of which nothing can be read shows it with the
// file's name. The steps that follow the picture (its drawn size, corners and the record's box
// where they depend on it) run when it is in; `Bildlader::WennGeladen` goes on after them. Any
// other activation of the element forgets a picture still being read for it.
bool AktiviereBild(int16_t slot, int32_t n, album::Flag& flag);
// As `AktiviereBild`, with the file loaded anew though the box shows it already: its record
// changed (the picture dialog's OK) or the size it is drawn at did (a drag). `gelesen`: what the
// caller read of the file, taken where it is what the page's own read would give (as the pictures
// read ahead are); else the file is read. The box keeps the picture it shows until the new one
// is in.
bool LadeBildNeu(int16_t slot, int32_t n, std::optional<VorgelesenesBild> gelesen = std::nullopt);

// Brings an open page in line with options just applied: every linked text takes the link colour
// (the album's colour for links not yet visited while its link format is on, else blue), every
// search element and every panorama (its tool bar's tips) the program's language. Nothing else of
// the page or its record changes.
void PasseAnOptionenAn(int16_t slot);

// Shows search element n: places and sizes its field at the record's box, selects it alone and
// hands it the play flag and the language word. Nothing else of the record reaches the field.
bool AktiviereSuchmaschine(int16_t slot, int32_t n);
// Hands search field `feld` the program's play flag and language word, as every activation does;
// a field inserted by hand takes them so too, or it would speak German in an English album.
void GibSpielUndSprache(Suchfeld& feld);

}  // namespace seiten
