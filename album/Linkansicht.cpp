/*
 * Works out the colour and underline a text is shown with, from its link and the album's link
 * format.
 */
#include "album/Linkansicht.h"

namespace album {

int32_t Linkfarbe(const tAlbumSchriften& schriften)
{
    return schriften.LinkformatAktiv != 0 ? schriften.LinkNeu.Farbe : 0xFF0000;
}

tSchrift GezeigteSchrift(const tTextElement& text, const tAlbumSchriften& schriften)
{
    // A copy, so the changes below do not reach the text's record.
    tSchrift schrift = text.Schrift;
    if (!text.Hyperlink.empty()) {
        schrift.Farbe = Linkfarbe(schriften);
        schrift.Unterstrichen = kWahr;
    }
    return schrift;
}

}  // namespace album
