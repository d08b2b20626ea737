#include "controls/animgif/GifAbspieler.h"

#include <limits>
#include <memory>

#include "platform/Dateien.h"
#include "platform/Lesehalt.h"

namespace gifbild {

GifAbspieler::GifAbspieler(std::string pfad, uint32_t maskenfarbe, std::function<void()> gemeldet)
    : mGemeldet(std::move(gemeldet))
{
    mFaden = std::thread([this, pfad = std::move(pfad), maskenfarbe] { spiele(pfad, maskenfarbe); });
}

GifAbspieler::~GifAbspieler()
{
    {
        const std::lock_guard sperre(mMutex);
        mHalt = true;
    }
    mGenommen.notify_all();
    mFaden.join();
}

std::optional<GifAbspieler::Anfang> GifAbspieler::HoleAnfang()
{
    const std::lock_guard sperre(mMutex);
    return std::exchange(mAnfang, std::nullopt);
}

std::optional<GifAbspieler::Bild> GifAbspieler::Naechstes()
{
    std::optional<Bild> bild;
    {
        const std::lock_guard sperre(mMutex);
        bild = std::exchange(mBereit, std::nullopt);
    }
    if (bild)
        mGenommen.notify_all();
    return bild;
}

bool GifAbspieler::reicheWeiter(Bild bild)
{
    {
        std::unique_lock sperre(mMutex);
        mGenommen.wait(sperre, [this] { return mHalt || !mBereit; });
        if (mHalt)
            return false;
        mBereit = std::move(bild);
    }
    if (mGemeldet)
        mGemeldet();
    return true;
}

void GifAbspieler::spiele(const std::string& pfad, uint32_t maskenfarbe)
{
    const auto melde = [this](Anfang anfang) {
        {
            const std::lock_guard sperre(mMutex);
            mAnfang = std::move(anfang);
        }
        if (mGemeldet)
            mGemeldet();
    };
    const std::optional<platform::Bytes> datei = platform::LeseDatei(pfad);
    if (!datei) {
        melde({});
        return;
    }
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(datei->data()), static_cast<qsizetype>(datei->size()));
    // Frames one at a time, each bounded by the screen's limit; the file may hold any number.
    const platform::Grenzen grenzen{kGroessteScreenPixel, std::numeric_limits<int64_t>::max()};
    GifAnimation animation;
    bool erster = true;
    int32_t intervall = 0;
    // Closing the control stops the frame being decoded.
    const platform::Lesehalt halt(mHalt);
    for (;;) {
        platform::GifLeser leser(bytes, grenzen);
        int32_t nummer = 0;
        for (;;) {
            platform::GifFrame frame;
            const platform::GifFehler fehler = leser.NaechsterFrame(frame);
            if (fehler == platform::GifFehler::Abgebrochen)
                return;
            // The file's end, or damage past the first frame: the frames before it make the animation.
            if (fehler != platform::GifFehler::Keiner)
                break;
            ++nummer;
            if (erster && !animation.Beginne(leser.ScreenBreite(), leser.ScreenHoehe(), maskenfarbe)) {
                melde({});
                return;
            }
            intervall = animation.ShowFrame(frame, nummer);
            if (erster) {
                erster = false;
                melde({true, leser.ScreenBreite(), leser.ScreenHoehe(), std::move(frame), leser.FolgtFrame()});
            }
            if (!reicheWeiter({animation.Komponiert(), nummer, intervall}))
                return;
        }
        if (nummer == 0) {
            if (erster)
                melde({});
            return;
        }
        if (nummer == 1) {
            // One frame: it looks the same at every step, and is not decoded again.
            const Bild einziges{animation.Komponiert(), 1, intervall};
            Bild wieder = einziges;
            while (reicheWeiter(std::move(wieder)))
                wieder = einziges;
            return;
        }
    }
}

}  // namespace gifbild
