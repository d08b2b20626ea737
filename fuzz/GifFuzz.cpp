// Feeds arbitrary bytes to the GIF decoder and composes every frame it gives, as the animated GIF
// control does. Small limits keep each run fast.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "controls/animgif/GifAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    platform::GifDatei gif;
    platform::Grenzen grenzen;
    grenzen.screenPixel = 1 << 20;
    grenzen.gesamtPixel = 1 << 22;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    if (platform::DekodiereGif(bytes, gif, grenzen) != platform::GifFehler::Keiner)
        return 0;
    const int32_t frames = static_cast<int32_t>(gif.frames.size());
    gifbild::GifAnimation animation;
    if (!animation.Uebernimm(std::move(gif), 0xFFFFFF))
        return 0;
    for (int32_t i = 0; i <= frames; ++i)
        (void)animation.Schritt();
    return 0;
}
