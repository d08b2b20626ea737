#include "pages/Klanggeraet.h"

#include <atomic>
#include <set>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Midiklang.h"
#include "ui/Audioausgang.h"

namespace seiten {

namespace {

class QtKlanggeraet : public IKlanggeraet, public std::enable_shared_from_this<QtKlanggeraet> {
public:
    QtKlanggeraet()
    {
        // The application owns the watcher, so it goes before the application does.
        mAusgang = new ui::Audioausgang(QCoreApplication::instance());
        // A player made for an output that went away would write into nothing: it goes, and the
        // next sound asks again.
        mAusgang->Geaendert = [this] {
            if (!mAusgang->Vorhanden()) {
                delete mSpieler.data();
            } else if (mSpieler && mSpieler->audioOutput()) {
                mSpieler->audioOutput()->setDevice(QMediaDevices::defaultAudioOutput());
            }
        };
        // A sound still being rendered when the program ends is not waited for.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, mAusgang,
                             [stand = mStand] { ++*stand; });
    }
    QtKlanggeraet(const QtKlanggeraet&) = delete;
    QtKlanggeraet& operator=(const QtKlanggeraet&) = delete;
    ~QtKlanggeraet() override
    {
        ++*mStand;
        delete mSpieler.data();
        delete mAusgang.data();
    }

    void Schliesse() override
    {
        if (mSpieler) {
            mSpieler->stop();
            mSpieler->setSource({});
        }
        ++*mStand;  // a MIDI sound still being rendered is not played any more: its rendering stops
    }

    bool Spiele(const std::string& geraetetyp, const std::string& datei, std::string& fehler) override
    {
        const QString pfad = QString::fromStdString(datei);
        if (!QFileInfo(pfad).isFile()) {
            fehler = album::Text("Die Klangdatei wurde nicht gefunden: ", "The sound file was not found: ") + datei;
            return false;
        }
        // Without an output the page works on, silent; nothing is made that could only fail.
        if (!mAusgang || !mAusgang->Vorhanden()) {
            if (mAusgang && mAusgang->SollMelden())
                album::ZeigeMeldung(ui::KeinAudioausgangText(), album::Stil::Information, album::Text("Hinweis", "Note"));
            return true;
        }
        if (geraetetyp == "sequencer") {
            spieleMidi(datei);
            return true;
        }
        QMediaPlayer& p = spieler();
        p.setSource(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()));
        p.play();
        if (p.error() != QMediaPlayer::NoError) {
            fehler = album::Text("Die Klangdatei kann nicht abgespielt werden: ", "The sound file cannot be played: ") +
                     mSpieler->errorString().toStdString();
            return false;
        }
        return true;
    }

private:
    QMediaPlayer& spieler()
    {
        if (!mSpieler) {
            // The application owns the player, so it goes before the application does.
            mSpieler = new QMediaPlayer(QCoreApplication::instance());
            mSpieler->setAudioOutput(new QAudioOutput(QMediaDevices::defaultAudioOutput(), mSpieler));
        }
        return *mSpieler;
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
        QThreadPool::globalInstance()->start([=, stand = mStand] {
            const platform::Midiwandlung wandlung =
                platform::MidiAlsWav(datei, ordner, [&](int) { return stand->load() == auftrag; });
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [=] {
                    if (const auto g = geraet.lock())
                        g->nachWandlung(datei, wandlung, auftrag);
                },
                Qt::QueuedConnection);
        });
    }

    void nachWandlung(const std::string& datei, const platform::Midiwandlung& wandlung, uint64_t auftrag)
    {
        const bool englisch = album::Englisch();
        if (wandlung.fehler == platform::Midifehler::Abgebrochen)
            return;
        if (wandlung.fehler || wandlung.gekuerzt) {
            if (mMidiGemeldet.insert(datei).second)
                album::ZeigeMeldung((wandlung.fehler ? platform::MidiFehlertext(*wandlung.fehler, englisch)
                                                     : platform::MidiGekuerztText(englisch)) +
                                        "\r\n" + datei,
                                    album::Stil::Information, album::Text("Hinweis", "Note"));
            if (wandlung.fehler)
                return;
        }
        if (*mStand != auftrag || !mAusgang || !mAusgang->Vorhanden())
            return;
        QMediaPlayer& p = spieler();
        p.setSource(QUrl::fromLocalFile(QString::fromStdString(wandlung.wav)));
        p.play();
    }

    QPointer<QMediaPlayer> mSpieler;
    QPointer<ui::Audioausgang> mAusgang;
    // Counts the requests: a MIDI sound rendered for an older one stops and is dropped. Shared
    // with the rendering threads, which may outlive the device.
    std::shared_ptr<std::atomic<uint64_t>> mStand = std::make_shared<std::atomic<uint64_t>>(0);
    std::set<std::string> mMidiGemeldet;
};

}  // namespace

std::shared_ptr<IKlanggeraet> NeuesKlanggeraet() { return std::make_shared<QtKlanggeraet>(); }

}  // namespace seiten
