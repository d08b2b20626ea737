// Compares our walk of a GIF's header (the screen the picture check reads) with giflib's, and checks
// that every frame the reader gives, one at a time, lies within that screen and its limits.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "imaging/Bildkopf.h"
#include "platform/GifDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const auto mass = imaging::LiesKopfmass(imaging::Kopfformat::Gif, {daten, groesse});
    platform::Grenzen grenzen;
    grenzen.screenPixel = 1 << 20;
    grenzen.gesamtPixel = 1 << 22;
    platform::GifLeser leser(QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)),
                             grenzen);
    if (leser.Zustand() == platform::GifFehler::Keiner &&
        (!mass || mass->groesse.breite != leser.ScreenBreite() || mass->groesse.hoehe != leser.ScreenHoehe()))
        __builtin_trap();
    platform::GifFrame frame;
    while (leser.NaechsterFrame(frame) == platform::GifFehler::Keiner) {
        if (frame.links + frame.breite > leser.ScreenBreite() || frame.oben + frame.hoehe > leser.ScreenHoehe() ||
            frame.pixel.size() != static_cast<size_t>(frame.breite) * static_cast<size_t>(frame.hoehe))
            __builtin_trap();
    }
    return 0;
}
