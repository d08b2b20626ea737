#include "controls/animgif/GifAbspieler.h"

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>

#include <QObject>

#include "platform/Arbeitsauftrag.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"

namespace gifbild {

struct GifAbspieler::Stand {
    std::mutex mutex;
    std::condition_variable genommen;
    std::optional<Anfang> anfang;
    std::optional<Bild> bereit;
    std::atomic<bool> halt{false};
    // The notices go to `empfaenger` only while `offen` holds, under `post`: the player's end
    // clears it under the same lock, and Qt drops what was posted to an object gone.
    std::mutex post;
    bool offen = true;
    QObject* empfaenger = nullptr;
    std::function<void()> gemeldet;

    void melde()
    {
        const std::lock_guard sperre(post);
        if (offen && empfaenger && gemeldet)
            QMetaObject::invokeMethod(empfaenger, gemeldet, Qt::QueuedConnection);
    }
};

namespace {

std::mutex& hakensperre()
{
    static std::mutex sperre;
    return sperre;
}

std::function<void(const std::string&)>& lesehaken()
{
    static std::function<void(const std::string&)> haken;
    return haken;
}

// Waits until the ready frame was taken, then hands over `bild`; false once stopped.
bool reicheWeiter(GifAbspieler::Stand& stand, GifAbspieler::Bild bild)
{
    {
        std::unique_lock sperre(stand.mutex);
        stand.genommen.wait(sperre, [&] { return stand.halt || !stand.bereit; });
        if (stand.halt)
            return false;
        stand.bereit = std::move(bild);
    }
    stand.melde();
    return true;
}

void spiele(GifAbspieler::Stand& stand, const std::string& pfad, uint32_t maskenfarbe)
{
    const auto melde = [&stand](GifAbspieler::Anfang anfang) {
        {
            const std::lock_guard sperre(stand.mutex);
            stand.anfang = std::move(anfang);
        }
        stand.melde();
    };
    {
        std::function<void(const std::string&)> haken;
        {
            const std::lock_guard sperre(hakensperre());
            haken = lesehaken();
        }
        if (haken)
            haken(pfad);
    }
    if (stand.halt)
        return;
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
    const platform::Lesehalt halt(stand.halt);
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
            if (!reicheWeiter(stand, {animation.Komponiert(), nummer, intervall}))
                return;
        }
        if (nummer == 0) {
            if (erster)
                melde({});
            return;
        }
        if (nummer == 1) {
            // One frame: it looks the same at every step, and is not decoded again.
            const GifAbspieler::Bild einziges{animation.Komponiert(), 1, intervall};
            GifAbspieler::Bild wieder = einziges;
            while (reicheWeiter(stand, std::move(wieder)))
                wieder = einziges;
            return;
        }
    }
}

}  // namespace

GifAbspieler::GifAbspieler(std::string pfad, uint32_t maskenfarbe, QObject* empfaenger, std::function<void()> gemeldet)
    : mStand(std::make_shared<Stand>())
{
    mStand->empfaenger = empfaenger;
    mStand->gemeldet = std::move(gemeldet);
    // Paced by the frames taken: a thread of the pool's own beside its computing ones.
    platform::StarteArbeit(
        nullptr, [stand = mStand, pfad = std::move(pfad), maskenfarbe](platform::Fortgang&) { spiele(*stand, pfad, maskenfarbe); },
        {}, platform::Auftragsart::Wartend());
}

GifAbspieler::~GifAbspieler()
{
    {
        const std::lock_guard sperre(mStand->mutex);
        mStand->halt = true;
    }
    mStand->genommen.notify_all();
    const std::lock_guard sperre(mStand->post);
    mStand->offen = false;
}

std::optional<GifAbspieler::Anfang> GifAbspieler::HoleAnfang()
{
    const std::lock_guard sperre(mStand->mutex);
    return std::exchange(mStand->anfang, std::nullopt);
}

std::optional<GifAbspieler::Bild> GifAbspieler::Naechstes()
{
    std::optional<Bild> bild;
    {
        const std::lock_guard sperre(mStand->mutex);
        bild = std::exchange(mStand->bereit, std::nullopt);
    }
    if (bild)
        mStand->genommen.notify_all();
    return bild;
}

void GifAbspieler::SetzeLesehaken(std::function<void(const std::string& pfad)> haken)
{
    const std::lock_guard sperre(hakensperre());
    lesehaken() = std::move(haken);
}

}  // namespace gifbild
