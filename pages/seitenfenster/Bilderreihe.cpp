/*
 * Lays out a batch of pictures in rows, keeping only an offset from the drop point and the
 * measures of the current row. The album's options become one row rule with a limit. Each size
 * passed in then moves the offset along the row or down to a new one, so the order of calls is the
 * order on the page.
 */
#include "pages/seitenfenster/Bilderreihe.h"

namespace seitenfenster {

Reihenregeln RegelnAus(const album::tAlbum& album, int64_t flaechenBreite, int64_t zeilenhoehe)
{
    Reihenregeln r;
    r.abstandX = album.EinfuegenAbstandX;
    r.abstandY = album.EinfuegenAbstandY;
    r.namenszeile = album.EinfuegenNameUnten != 0 ? zeilenhoehe : 0;
    if (album.EinfuegenWieAnsicht != 0) {
        r.ende = Reihenende::Flaechenbreite;
        r.grenze = flaechenBreite;
    } else if (album.EinfuegenMaxBreiteAn != 0) {
        r.ende = Reihenende::MaxBreite;
        r.grenze = album.EinfuegenMaxBreite;
    } else if (album.EinfuegenInReihen != 0) {
        r.ende = Reihenende::Anzahl;
        r.grenze = album.EinfuegenProReihe == 0 ? 1 : album.EinfuegenProReihe;
    }
    return r;
}

Bilderreihe::Bilderreihe(int64_t x0, int64_t y0, const Reihenregeln& regeln) : mX0(x0), mY0(y0), mRegeln(regeln) {}

Bildplatz Bilderreihe::Start() const { return {mX0 + mVersatzX, mY0 + mVersatzY}; }

Bildplatz Bilderreihe::Platziere(int64_t w, int64_t h)
{
    if (mReihenhoehe == 0)
        mReihenhoehe = h;
    ++mImReihe;
    if (mImReihe > 1)
        mVersatzX += mRegeln.abstandX + mVorigeBreite;
    mVorigeBreite = w;
    bool neueReihe = false;
    switch (mRegeln.ende) {
    case Reihenende::Flaechenbreite:
    case Reihenende::MaxBreite:
        // From 10 with gap 5 and limit 100, pictures 40 wide lie at 10 and 55; the third would end
        // at 140 and wraps.
        neueReihe = mX0 + mVersatzX + w > mRegeln.grenze;
        break;
    case Reihenende::Anzahl:
        neueReihe = mImReihe > mRegeln.grenze;
        // The picture that exceeds the count is already the first of the new row.
        if (neueReihe)
            mImReihe = 1;
        break;
    case Reihenende::Nie:
        break;
    }
    if (neueReihe) {
        mVersatzY += mRegeln.abstandY + mReihenhoehe + mRegeln.namenszeile;
        mVersatzX = 0;
        mReihenhoehe = 0;
    }
    if (mReihenhoehe < h)
        mReihenhoehe = h;
    return Start();
}

}  // namespace seitenfenster
