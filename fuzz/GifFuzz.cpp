// Feeds arbitrary bytes to the GIF reader and composes every frame it gives, one at a time, as the
// animated GIF control does. Small limits keep each run fast.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "controls/animgif/GifAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    platform::Grenzen grenzen;
    grenzen.screenPixel = 1 << 20;
    grenzen.gesamtPixel = 1 << 22;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    platform::GifLeser leser(bytes, grenzen);
    gifbild::GifAnimation animation;
    platform::GifFrame frame;
    for (int32_t nummer = 1; leser.NaechsterFrame(frame) == platform::GifFehler::Keiner; ++nummer) {
        if (nummer == 1 && !animation.Beginne(leser.ScreenBreite(), leser.ScreenHoehe(), 0xFFFFFF))
            return 0;
        (void)animation.ShowFrame(frame, nummer);
    }
    return 0;
}
