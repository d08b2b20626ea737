#include "pages/Klanggeraet.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include "album/Kern.h"
#include "album/Meldung.h"

namespace seiten {

namespace {

class QtKlanggeraet : public IKlanggeraet {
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
    }

    bool Spiele(const std::string& geraetetyp, const std::string& datei, std::string& fehler) override
    {
        const QString pfad = QString::fromStdString(datei);
        if (!QFileInfo(pfad).isFile()) {
            fehler = album::Text("Die Klangdatei wurde nicht gefunden: ", "The sound file was not found: ") + datei;
            return false;
        }
        if (geraetetyp == "sequencer") {
            fehler = album::Text("MIDI-Klänge können nicht abgespielt werden: dafür fehlt ein Synthesizer.",
                                 "MIDI sounds cannot be played: there is no synthesizer for them.");
            // The page works on without its sound; the user hears why once a run.
            if (!mMidiGemeldet) {
                mMidiGemeldet = true;
                album::ZeigeMeldung(fehler, 64, album::Text("Hinweis", "Note"));
            }
            return false;
        }
        if (!mSpieler) {
            // The application owns the player, so it goes before the application does.
            mSpieler = new QMediaPlayer(QCoreApplication::instance());
            mSpieler->setAudioOutput(new QAudioOutput(mSpieler));
        }
        mSpieler->setSource(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()));
        mSpieler->play();
        if (mSpieler->error() != QMediaPlayer::NoError) {
            fehler = album::Text("Die Klangdatei kann nicht abgespielt werden: ", "The sound file cannot be played: ") +
                     mSpieler->errorString().toStdString();
            return false;
        }
        return true;
    }

private:
    QPointer<QMediaPlayer> mSpieler;
    bool mMidiGemeldet = false;
};

}  // namespace

std::shared_ptr<IKlanggeraet> NeuesKlanggeraet() { return std::make_shared<QtKlanggeraet>(); }

}  // namespace seiten
