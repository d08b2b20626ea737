#include "pages/Klanggeraet.h"

#include <atomic>
#include <functional>
#include <memory>
#include <set>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Klangdecoder.h"
#include "platform/Midiklang.h"
#include "ui/Audioausgang.h"

namespace seiten {

namespace {

class QtKlanggeraet : public IKlanggeraet, public std::enable_shared_from_this<QtKlanggeraet> {
public:
    explicit QtKlanggeraet(platform::Klangstromfabrik fabrik) : mFabrik(std::move(fabrik))
    {
        // A sound still being rendered when the program ends is not waited for.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &mKontext,
                             [stand = mStand] { ++*stand; });
    }
    QtKlanggeraet(const QtKlanggeraet&) = delete;
    QtKlanggeraet& operator=(const QtKlanggeraet&) = delete;
    ~QtKlanggeraet() override { ++*mStand; }

    // Ends the sound at once: its thread lets go of the sound server by itself, however long
    // the server keeps it waiting.
    void Schliesse() override
    {
        mWiedergabe.reset();
        ++*mStand;  // a MIDI sound still being rendered is not played any more: its rendering stops
        delete mDecoder.data();
    }

    bool Spiele(const std::string& geraetetyp, const std::string& datei, std::string& fehler) override
    {
        if (!QFileInfo(QString::fromStdString(datei)).isFile()) {
            fehler = album::Text("Die Klangdatei wurde nicht gefunden: ", "The sound file was not found: ") + datei;
            return false;
        }
        if (geraetetyp == "sequencer") {
            spieleMidi(datei);
            return true;
        }
        // What libsndfile does not read goes to Qt's decoder, which tells its own failure; anything
        // else that does not play is told once.
        ++*mStand;
        spieleDatei(datei, [this, datei](const std::string& fehlertext, const platform::Klangfehler& grund) {
            if (grund.art == platform::Klangfehler::Art::Medien)
                dekodiere(datei);
            else
                meldeEinmal(datei, fehlertext);
        });
        return true;
    }

private:
    using Fehlschlag = std::function<void(const std::string& fehler, const platform::Klangfehler& grund)>;

    // Opens the file on a worker, where its judgement may wait for the helper (bounded, but too
    // long for the window), and plays it here once it is open; when it does not play, `sonst` gets
    // the message and its reason. Another sound asked for meanwhile drops the file.
    void spieleDatei(const std::string& datei, Fehlschlag sonst)
    {
        const uint64_t auftrag = *mStand;
        std::weak_ptr<QtKlanggeraet> geraet = weak_from_this();
        auto grund = std::make_shared<platform::Klangfehler>();
        auto offen = std::make_shared<std::shared_ptr<platform::Klangwiedergabe>>();
        platform::StarteArbeit(
            nullptr, [=](platform::Fortgang&) { *offen = platform::Klangwiedergabe::Oeffne(datei, *grund); },
            [=](const platform::Ausgang&) {
                const auto g = geraet.lock();
                if (!g || *g->mStand != auftrag)
                    return;
                if (!*offen)
                    sonst(album::Text("Die Klangdatei kann nicht abgespielt werden: ",
                                      "The sound file cannot be played: ") +
                              platform::KlangfehlerText(*grund, album::Englisch()),
                          *grund);
                else
                    g->spiele(datei, *offen);
            },
            platform::Auftragsart().Fuer(platform::Solange(geraet)));
    }

    void spiele(const std::string& datei, std::shared_ptr<platform::Klangwiedergabe> offen)
    {
        mRender.Spielt(datei);
        mWiedergabe = std::move(offen);
        std::weak_ptr<QtKlanggeraet> geraet = weak_from_this();
        mWiedergabe->Spiele(0, mFabrik, [geraet](platform::Klangereignis ereignis) {
            if (ereignis == platform::Klangereignis::Gespielt)
                return;
            if (const auto g = geraet.lock())
                g->nachAusgang(ereignis);
        });
    }

    // Without an output the page works on, silent: the user hears once why, until a sound found
    // an output again. Whether there is an output is the machine's, not the sound's: an answer
    // that comes in after the next request (the page turned, play mode stopped) is told all the
    // same; the sound told it only while it was still wanted.
    void nachAusgang(platform::Klangereignis ereignis)
    {
        if (ereignis == platform::Klangereignis::Verbunden) {
            mStumm.Verbunden();
            return;
        }
        if (!mStumm.Faellig())
            return;
        album::ZeigeMeldung(ui::KeinAudioausgangText(), album::Stil::Information, album::Text("Hinweis", "Note"));
    }

    // A sound libsndfile does not read (WMA, AAC, ...) is decoded into a wave file first, which
    // then plays. Another sound asked for meanwhile stops the decoding. A file that cannot be
    // decoded is reported once a run: the page works on without its sound.
    void dekodiere(const std::string& datei)
    {
        const uint64_t auftrag = ++*mStand;
        mDecoder = platform::DekodiereAlsWav(datei, album::kern().Programmpfad + "Temp/", "klang", mKontext,
                                             [this, datei, auftrag](const platform::Dekodierung& d) {
                                                 nachDekodierung(datei, d, auftrag);
                                             });
    }

    void nachDekodierung(const std::string& datei, const platform::Dekodierung& dekodierung, uint64_t auftrag)
    {
        if (!dekodierung.wav.empty())
            mRender.Gemacht(dekodierung.wav);
        if (*mStand != auftrag)
            return;
        if (dekodierung.fehler)
            meldeEinmal(datei, platform::DekodierFehlertext(dekodierung, album::Englisch()));
        else
            spieleDatei(dekodierung.wav, [this, datei](const std::string& fehler, const platform::Klangfehler&) {
                meldeEinmal(datei, fehler);
            });
    }

    // A file's failure is told once a run, however often its page becomes active.
    void meldeEinmal(const std::string& datei, const std::string& fehler)
    {
        if (mGemeldet.insert(datei).second)
            album::ZeigeMeldung(fehler + "\r\n" + datei, album::Stil::Information, album::Text("Hinweis", "Note"));
    }

    // A MIDI sound is rendered into a wave file on a worker thread (a song takes a second or
    // two), then played like a wave sound. Another sound asked for meanwhile, or the program's
    // end, stops the rendering. A file that cannot be played, or was cut at the bound, is
    // reported once a run: the page works on without its sound.
    void spieleMidi(const std::string& datei)
    {
        const uint64_t auftrag = ++*mStand;
        std::weak_ptr<QtKlanggeraet> geraet = weak_from_this();
        const std::string ordner = album::kern().Programmpfad + "Temp/";
        auto wandlung = std::make_shared<platform::Midiwandlung>();
        platform::StarteArbeit(
            nullptr,
            [=, stand = mStand](platform::Fortgang&) {
                *wandlung = platform::MidiAlsWav(datei, ordner, [&](int) { return stand->load() == auftrag; });
            },
            [=](const platform::Ausgang&) {
                if (const auto g = geraet.lock())
                    g->nachWandlung(datei, *wandlung, auftrag);
            },
            platform::Auftragsart().Fuer(platform::Solange(geraet)));
    }

    void nachWandlung(const std::string& datei, const platform::Midiwandlung& wandlung, uint64_t auftrag)
    {
        const bool englisch = album::Englisch();
        if (wandlung.fehler == platform::Midifehler::Abgebrochen)
            return;
        if (!wandlung.fehler)
            mRender.Gemacht(wandlung.wav);
        if (wandlung.fehler || wandlung.gekuerzt) {
            meldeEinmal(datei, wandlung.fehler ? platform::MidiFehlertext(*wandlung.fehler, englisch)
                                               : platform::MidiGekuerztText(englisch));
            if (wandlung.fehler)
                return;
        }
        if (*mStand != auftrag)
            return;
        spieleDatei(wandlung.wav,
                    [this, datei](const std::string& fehler, const platform::Klangfehler&) { meldeEinmal(datei, fehler); });
    }

    platform::Klangstromfabrik mFabrik;
    std::shared_ptr<platform::Klangwiedergabe> mWiedergabe;
    QObject mKontext;  // ends the device's connections with it
    ui::Stummhinweis mStumm;
    // Counts the requests: a MIDI sound rendered for an older one stops and is dropped. Shared
    // with the rendering threads, which may outlive the device.
    std::shared_ptr<std::atomic<uint64_t>> mStand = std::make_shared<std::atomic<uint64_t>>(0);
    std::set<std::string> mGemeldet;  // the files whose failure was told
    QPointer<QObject> mDecoder;       // decodes the sound asked for last
    platform::EigeneZwischenwavs mRender;
};

}  // namespace

std::shared_ptr<IKlanggeraet> NeuesKlanggeraet(platform::Klangstromfabrik fabrik)
{
    return std::make_shared<QtKlanggeraet>(std::move(fabrik));
}

}  // namespace seiten
