#include "pages/Klanggeraet.h"

#include <set>

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Midiklang.h"

namespace seiten {

namespace {

class QtKlanggeraet : public IKlanggeraet, public std::enable_shared_from_this<QtKlanggeraet> {
public:
    QtKlanggeraet() = default;
    QtKlanggeraet(const QtKlanggeraet&) = delete;
    QtKlanggeraet& operator=(const QtKlanggeraet&) = delete;
    ~QtKlanggeraet() override { delete mSpieler.data(); }

    void Schliesse() override
    {
        if (mSpieler) {
            mSpieler->stop();
            mSpieler->setSource({});
        }
        ++mAuftrag;  // a MIDI sound still being rendered is not played any more
    }

    bool Spiele(const std::string& geraetetyp, const std::string& datei, std::string& fehler) override
    {
        const QString pfad = QString::fromStdString(datei);
        if (!QFileInfo(pfad).isFile()) {
            fehler = album::Text("Die Klangdatei wurde nicht gefunden: ", "The sound file was not found: ") + datei;
            return false;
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
            mSpieler->setAudioOutput(new QAudioOutput(mSpieler));
        }
        return *mSpieler;
    }

    // A MIDI sound is rendered into a wave file on a worker thread (a song takes a second or
    // two), then played like a wave sound, unless another sound was asked for meanwhile. A file
    // that cannot be played is reported once a run: the page works on without its sound.
    void spieleMidi(const std::string& datei)
    {
        const uint64_t auftrag = ++mAuftrag;
        std::weak_ptr<QtKlanggeraet> geraet = weak_from_this();
        const std::string ordner = album::kern().Programmpfad + "Temp/";
        QThreadPool::globalInstance()->start([=] {
            const platform::Midiwandlung wandlung = platform::MidiAlsWav(datei, ordner);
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
        if (wandlung.fehler) {
            if (mMidiGemeldet.insert(datei).second)
                album::ZeigeMeldung(platform::MidiFehlertext(*wandlung.fehler,
                                                             album::kern().ProgrammOptionen.Sprache == "englisch") +
                                        "\r\n" + datei,
                                    64, album::Text("Hinweis", "Note"));
            return;
        }
        if (mAuftrag != auftrag)
            return;
        QMediaPlayer& p = spieler();
        p.setSource(QUrl::fromLocalFile(QString::fromStdString(wandlung.wav)));
        p.play();
    }

    QPointer<QMediaPlayer> mSpieler;
    uint64_t mAuftrag = 0;  // counts the requests: a MIDI sound rendered for an older one is dropped
    std::set<std::string> mMidiGemeldet;
};

}  // namespace

std::shared_ptr<IKlanggeraet> NeuesKlanggeraet() { return std::make_shared<QtKlanggeraet>(); }

}  // namespace seiten
