/*
 * Builds small GIF files in memory with giflib and reads GIF bytes back through the program's
 * reader. The encoder gives giflib a callback that appends to a byte array, so nothing touches the
 * disk, and one failed call turns the whole result empty. The decoder gathers frames in a local
 * result and hands it over only when the reader came to a regular end.
 */
#include "tests/controls/GifSchreiber.h"

#include <gif_lib.h>

#include <utility>

namespace testhilfe {

namespace {

int schreibe(GifFileType* gif, const GifByteType* daten, int anzahl)
{
    // UserData is the array given to EGifOpen, so that array must outlive the giflib handle.
    // Returning the full count reports success.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(daten), anzahl);
    return anzahl;
}

}  // namespace

QByteArray SchreibeGif(int screenBreite, int screenHoehe, const std::vector<GifTestFrame>& frames)
{
    QByteArray bytes;
    int fehler = 0;
    GifFileType* gif = EGifOpen(&bytes, schreibe, &fehler);
    if (!gif)
        return {};
    const GifColorType farben[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    ColorMapObject* palette = GifMakeMapObject(4, farben);
    EGifSetGifVersion(gif, true);
    bool gut = EGifPutScreenDesc(gif, screenBreite, screenHoehe, 2, 0, palette) != GIF_ERROR;
    for (const GifTestFrame& f : frames) {
        GraphicsControlBlock gcb{f.disposal, false, f.delay, f.transparent};
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        gut = gut && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) != GIF_ERROR;
        gut = gut && EGifPutImageDesc(gif, f.links, f.oben, f.breite, f.hoehe, false, nullptr) != GIF_ERROR;
        for (int y = 0; gut && y < f.hoehe; ++y) {
            // EGifPutLine takes a writable buffer, so each row is copied; with breite 4, row 1 is
            // indexes 4 to 7.
            std::vector<GifPixelType> zeile(f.indizes.begin() + y * f.breite, f.indizes.begin() + (y + 1) * f.breite);
            gut = EGifPutLine(gif, zeile.data(), f.breite) != GIF_ERROR;
        }
    }
    // Closing writes the GIF trailer through the callback, so it must come before bytes is
    // returned.
    EGifCloseFile(gif, &fehler);
    GifFreeMapObject(palette);
    return gut ? bytes : QByteArray();
}

platform::GifFehler DekodiereGif(const QByteArray& bytes, GifDatei& aus, platform::Grenzen grenzen)
{
    aus = GifDatei();
    platform::GifLeser leser(bytes, grenzen);
    GifDatei ergebnis;
    ergebnis.screenBreite = leser.ScreenBreite();
    ergebnis.screenHoehe = leser.ScreenHoehe();
    while (leser.FolgtFrame()) {
        platform::GifFrame f;
        const platform::GifFehler fehler = leser.NaechsterFrame(f);
        if (fehler != platform::GifFehler::Keiner)
            return fehler;
        ergebnis.frames.push_back(std::move(f));
    }
    // KeinBild is also the reader's state after the last frame, so here it means a regular end.
    if (leser.Zustand() != platform::GifFehler::KeinBild)
        return leser.Zustand();
    if (ergebnis.frames.empty())
        return platform::GifFehler::KeinBild;
    aus = std::move(ergebnis);
    return platform::GifFehler::Keiner;
}

}  // namespace testhilfe
