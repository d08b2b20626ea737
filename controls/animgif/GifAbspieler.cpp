#include "controls/animgif/GifAbspieler.h"

#include <limits>
#include <mutex>
#include <stop_token>
#include <utility>

#include <QObject>
#include <QPointer>

#include "platform/Arbeitsauftrag.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"

namespace gifbild {

struct GifAbspieler::Dekoder {
    std::string pfad;
    uint32_t maskenfarbe = 0;
    std::stop_source halt;  // the player's end
    // Once the file is read: its bytes, the reader over them and the animation composed so far.
    std::optional<platform::Bytes> datei;
    QByteArray bytes;
    std::optional<platform::GifLeser> leser;
    GifAnimation animation;
    int32_t nummer = 0;     // the frames of this pass
    int32_t intervall = 0;  // of the frame composed last
    bool erster = true;     // the first frame is still to come
    // A file of one frame: it looks the same at every step, and is not decoded again.
    std::optional<Bild> einziges;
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

// What one job made: the beginning (first job only) and the next frame; neither once the file
// gives no more.
struct Schritt {
    std::optional<GifAbspieler::Anfang> anfang;
    std::optional<GifAbspieler::Bild> bild;
};

// Reads the file, on the first job.
bool oeffne(GifAbspieler::Dekoder& d, Schritt& schritt)
{
    {
        std::function<void(const std::string&)> haken;
        {
            const std::lock_guard sperre(hakensperre());
            haken = lesehaken();
        }
        if (haken)
            haken(d.pfad);
    }
    if (platform::LesenAngehalten())
        return false;
    d.datei = platform::LeseDatei(d.pfad);
    if (!d.datei) {
        schritt.anfang = GifAbspieler::Anfang{};
        return false;
    }
    d.bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(d.datei->data()), static_cast<qsizetype>(d.datei->size()));
    return true;
}

// Decodes and composes the next frame; from the first again after the last.
void naechster(GifAbspieler::Dekoder& d, Schritt& schritt)
{
    if (d.einziges) {
        schritt.bild = d.einziges;
        return;
    }
    if (!d.datei && !oeffne(d, schritt))
        return;
    // Frames one at a time, each bounded by the screen's limit; the file may hold any number.
    const platform::Grenzen grenzen{kGroessteScreenPixel, std::numeric_limits<int64_t>::max()};
    for (;;) {
        if (!d.leser)
            d.leser.emplace(d.bytes, grenzen);
        platform::GifFrame frame;
        const platform::GifFehler fehler = d.leser->NaechsterFrame(frame);
        if (fehler == platform::GifFehler::Abgebrochen)
            return;
        // The file's end, or damage past the first frame: the frames before it make the animation.
        if (fehler != platform::GifFehler::Keiner) {
            if (d.nummer == 0) {
                if (d.erster)
                    schritt.anfang = GifAbspieler::Anfang{};
                return;
            }
            if (d.nummer == 1) {
                d.einziges = GifAbspieler::Bild{d.animation.Komponiert(), 1, d.intervall};
                schritt.bild = d.einziges;
                return;
            }
            d.leser.reset();
            d.nummer = 0;
            continue;
        }
        ++d.nummer;
        if (d.erster && !d.animation.Beginne(d.leser->ScreenBreite(), d.leser->ScreenHoehe(), d.maskenfarbe)) {
            schritt.anfang = GifAbspieler::Anfang{};
            return;
        }
        d.intervall = d.animation.ShowFrame(frame, d.nummer);
        schritt.bild = GifAbspieler::Bild{d.animation.Komponiert(), d.nummer, d.intervall};
        if (d.erster) {
            d.erster = false;
            schritt.anfang =
                GifAbspieler::Anfang{true, d.leser->ScreenBreite(), d.leser->ScreenHoehe(), std::move(frame), d.leser->FolgtFrame()};
        }
        return;
    }
}

}  // namespace

GifAbspieler::GifAbspieler(std::string pfad, uint32_t maskenfarbe, QObject* empfaenger, std::function<void()> gemeldet)
    : mDekoder(std::make_shared<Dekoder>()), mLeben(std::make_shared<int>(0)), mEmpfaenger(empfaenger),
      mGemeldet(std::move(gemeldet))
{
    mDekoder->pfad = std::move(pfad);
    mDekoder->maskenfarbe = maskenfarbe;
    starte();
}

GifAbspieler::~GifAbspieler()
{
    mDekoder->halt.request_stop();
}

void GifAbspieler::starte()
{
    mArbeitet = true;
    auto schritt = std::make_shared<Schritt>();
    platform::StarteArbeit(
        nullptr, [dekoder = mDekoder, schritt](platform::Fortgang&) { naechster(*dekoder, *schritt); },
        [this, schritt](const platform::Ausgang& ausgang) {
            mArbeitet = false;
            if (!ausgang.vollendet && !ausgang.fehler)
                return;
            if (schritt->anfang)
                mAnfang = std::move(schritt->anfang);
            if (ausgang.fehler && !schritt->bild && mDekoder->erster)
                mAnfang = Anfang{};
            mBereit = std::move(schritt->bild);
            mAus = !mBereit;
            if (mGemeldet)
                mGemeldet();
        },
        // The frame the window shows next: before the pictures read ahead.
        platform::Auftragsart(platform::kVorrangSichtbar, platform::Einsatz::Rechnen, mDekoder->halt.get_token())
            .Fuer([leben = std::weak_ptr<int>(mLeben), empfaenger = QPointer<QObject>(mEmpfaenger)] {
                return !leben.expired() && !empfaenger.isNull();
            }));
}

std::optional<GifAbspieler::Anfang> GifAbspieler::HoleAnfang()
{
    return std::exchange(mAnfang, std::nullopt);
}

std::optional<GifAbspieler::Bild> GifAbspieler::Naechstes()
{
    std::optional<Bild> bild = std::exchange(mBereit, std::nullopt);
    if (bild && !mArbeitet && !mAus)
        starte();
    return bild;
}

void GifAbspieler::SetzeLesehaken(std::function<void(const std::string& pfad)> haken)
{
    const std::lock_guard sperre(hakensperre());
    lesehaken() = std::move(haken);
}

}  // namespace gifbild
