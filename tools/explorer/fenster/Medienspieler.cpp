#include "tools/explorer/fenster/Medienspieler.h"

#include <atomic>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QPointer>
#include <QThreadPool>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>

#include "album/Kern.h"
#include "platform/Midiklang.h"
#include "platform/Pfade.h"
#include "tools/explorer/Audiocd.h"
#include "ui/Audioausgang.h"
#include "ui/Bildschirmlage.h"

namespace explorer {

namespace {

class QtMedienspieler : public IMedienspieler {
public:
    explicit QtMedienspieler(QWidget* eltern) : mStreifen(new QWidget(eltern))
    {
        mStreifen->setObjectName(QStringLiteral("MMControl1"));
        auto* reihe = new QHBoxLayout(mStreifen);
        reihe->setContentsMargins(0, 0, 0, 0);
        reihe->setSpacing(2);
        knopf(reihe, QStyle::SP_MediaPlay, "Abspielen", "Play", [this] {
            if (mSpieler)
                mSpieler->play();
        });
        knopf(reihe, QStyle::SP_MediaPause, "Pause", "Pause", [this] {
            if (mSpieler)
                mSpieler->pause();
        });
        knopf(reihe, QStyle::SP_MediaStop, "Stopp", "Stop", [this] { Stoppe(); });
        reihe->addStretch();
        mStreifen->hide();
        mAusgang = new ui::Audioausgang(mStreifen);
        mAusgang->Geaendert = [this] { folgeAusgang(); };
        // A sound still being made when the program ends is not waited for.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, mStreifen,
                             [stand = mStand] { ++*stand; });
    }
    QtMedienspieler(const QtMedienspieler&) = delete;
    QtMedienspieler& operator=(const QtMedienspieler&) = delete;
    ~QtMedienspieler() override
    {
        ++*mStand;
        delete mVideo.data();
        delete mStreifen.data();
    }

    QWidget* Streifen() const { return mStreifen; }

    void Zeige(bool sichtbar) override
    {
        if (mStreifen)
            mStreifen->setVisible(sichtbar);
    }

    void Oeffne(const std::string& pfad) override
    {
        const std::string endung = platform::Endung(pfad, 4);
        const QFileInfo datei(QString::fromStdString(pfad));
        if (!datei.isFile() || !datei.isReadable()) {
            melde(album::Text("Die Mediendatei kann nicht gelesen werden: ", "The media file cannot be read: ") +
                  datei.fileName().toStdString());
            return;
        }
        // Open before the source is set: the backend may report a failure from within setSource.
        QMediaPlayer& p = spieler();
        mOffen = true;
        const uint64_t auftrag = ++*mStand;
        if (mAusgang->SollMelden())
            melde(ui::KeinAudioausgangText());
        mCdSpur = endung == ".cda" ? CdSpur(datei.fileName().toStdString()) : 0;
        if (endung == ".mid" || endung == ".cda") {
            p.setSource({});  // the file before reports nothing while this one is made
            oeffneUeberWav(pfad, endung == ".cda", auftrag);
            return;
        }
        p.setSource(QUrl::fromLocalFile(datei.absoluteFilePath()));
    }

    void Stoppe() override
    {
        if (mSpieler)
            mSpieler->stop();
    }

    void Schliesse() override
    {
        mOffen = false;
        ++*mStand;  // a sound still being made for the file stops
        mVorbereitung->store(-1);
        if (mSpieler)
            mSpieler->setSource({});
        if (mVideo)
            mVideo->hide();
    }

    void Spiele(int64_t abMs) override
    {
        if (!mOffen)
            return;
        if (mAusgang->SollMelden())  // the output may have gone since the file was opened
            melde(ui::KeinAudioausgangText());
        mSpieler->setPosition(abMs);
        mSpieler->play();
    }

    // Every track file plays its own track: there is no other track to step to.
    void Naechste() override {}

    std::optional<int64_t> Position() const override
    {
        if (!bereit())
            return std::nullopt;
        return mSpieler->position();
    }

    std::optional<int64_t> Laenge() const override
    {
        if (!bereit())
            return std::nullopt;
        return mSpieler->duration();
    }

    std::optional<Cdspur> Spur() const override
    {
        if (!bereit() || mCdSpur == 0)
            return std::nullopt;
        return Cdspur{mCdSpur, 0, mSpieler->duration()};
    }

    std::optional<int> Vorbereitung() const override
    {
        const int anteil = mVorbereitung->load();
        return mOffen && anteil >= 0 ? std::optional<int>(anteil) : std::nullopt;
    }

private:
    template <typename F>
    void knopf(QHBoxLayout* reihe, QStyle::StandardPixmap bild, const char* de, const char* en, F wirkung)
    {
        auto* k = new QToolButton(mStreifen);
        k->setIcon(mStreifen->style()->standardIcon(bild));
        k->setToolTip(QString::fromStdString(album::Text(de, en)));
        k->setAutoRaise(true);
        QObject::connect(k, &QToolButton::clicked, mStreifen, wirkung);
        reihe->addWidget(k);
    }

    bool bereit() const
    {
        if (!mOffen || !mSpieler)
            return false;
        const auto s = mSpieler->mediaStatus();
        return s != QMediaPlayer::NoMedia && s != QMediaPlayer::LoadingMedia && s != QMediaPlayer::InvalidMedia;
    }

    // The backend may report one failure both as an error and as invalid media: the user hears once.
    void scheitere(const QString& grund)
    {
        if (!mOffen)
            return;
        mOffen = false;
        const std::string text = album::Text("Die Mediendatei kann nicht abgespielt werden", "The media file cannot be played");
        melde(grund.isEmpty() ? text + "." : text + ": " + grund.toStdString());
    }

    // A MIDI sound is rendered, a CD track read into a wave file on a worker thread first, its
    // progress in the status line; the preview opens that file unless another one was chosen
    // meanwhile. Another choice, the window's close or the program's end stops the work.
    void oeffneUeberWav(const std::string& pfad, bool cd, uint64_t auftrag)
    {
        QPointer<QWidget> streifen = mStreifen;
        const std::string ordner = album::kern().Programmpfad + "Temp/";
        const bool englisch = album::Englisch();
        mVorbereitung->store(0);
        meldeStatus();
        QThreadPool::globalInstance()->start([=, this, stand = mStand, vorbereitung = mVorbereitung] {
            const platform::Klangfortschritt fortschritt = [&](int prozent) {
                if (stand->load() != auftrag)
                    return false;
                if (vorbereitung->exchange(prozent) != prozent)
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [=, this] {
                            if (streifen && auftrag == *stand)
                                meldeStatus();
                        },
                        Qt::QueuedConnection);
                return true;
            };
            std::string wav, fehler, hinweis;
            if (cd) {
                const Spurwandlung w = SpurAlsWav(pfad, ordner, fortschritt);
                wav = w.wav;
                fehler = w.fehler.value_or("");
            } else {
                const platform::Midiwandlung w = platform::MidiAlsWav(pfad, ordner, fortschritt);
                wav = w.wav;
                fehler = w.fehler ? platform::MidiFehlertext(*w.fehler, englisch) : "";
                hinweis = w.gekuerzt ? platform::MidiGekuerztText(englisch) : "";
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [=, this] {
                    if (!streifen || !mOffen || auftrag != *stand)
                        return;
                    mVorbereitung->store(-1);
                    if (!fehler.empty()) {
                        scheitere(QString::fromStdString(fehler));
                        return;
                    }
                    if (!hinweis.empty())
                        melde(hinweis);
                    spieler().setSource(QUrl::fromLocalFile(QString::fromStdString(wav)));
                },
                Qt::QueuedConnection);
        });
    }

    // The player plays on the default output while there is one, and without any (silent, with
    // its length and picture) while there is none: an output the system lacks takes the process down.
    void folgeAusgang()
    {
        if (!mSpieler)
            return;
        if (!mAusgang->Vorhanden()) {
            QAudioOutput* weg = mSpieler->audioOutput();
            mSpieler->setAudioOutput(nullptr);
            delete weg;
        } else if (QAudioOutput* ausgang = mSpieler->audioOutput()) {
            ausgang->setDevice(QMediaDevices::defaultAudioOutput());
        } else {
            mSpieler->setAudioOutput(new QAudioOutput(QMediaDevices::defaultAudioOutput(), mSpieler));
        }
    }

    void melde(const std::string& meldung)
    {
        if (Fehler)
            Fehler(meldung);
    }

    QMediaPlayer& spieler()
    {
        if (mSpieler)
            return *mSpieler;
        // Owned by the strip, so the window's end takes it along.
        mSpieler = new QMediaPlayer(mStreifen);
        folgeAusgang();
        QObject::connect(mSpieler, &QMediaPlayer::positionChanged, mStreifen, [this] { meldeStatus(); });
        QObject::connect(mSpieler, &QMediaPlayer::durationChanged, mStreifen, [this] { meldeStatus(); });
        QObject::connect(mSpieler, &QMediaPlayer::hasVideoChanged, mStreifen, [this](bool video) {
            // Over the explorer and on its screen, whatever the window manager would choose.
            if (video && mOffen && !video_().isVisible())
                ui::ZeigeUeber(video_(), *mStreifen);
        });
        QObject::connect(mSpieler, &QMediaPlayer::errorOccurred, mStreifen,
                         [this](QMediaPlayer::Error fehler, const QString& text) {
                             if (fehler != QMediaPlayer::NoError)
                                 scheitere(text);
                         });
        QObject::connect(mSpieler, &QMediaPlayer::mediaStatusChanged, mStreifen, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::InvalidMedia)
                scheitere(mSpieler->errorString());
        });
        return *mSpieler;
    }

    // The video shows in a top-level window of its own, as a device's default window would.
    QVideoWidget& video_()
    {
        if (!mVideo) {
            mVideo = new QVideoWidget();
            mVideo->setWindowTitle(QStringLiteral("Video"));
            mVideo->resize(480, 360);
            mSpieler->setVideoOutput(mVideo);
        }
        return *mVideo;
    }

    void meldeStatus()
    {
        if (mOffen && StatusUpdate)
            StatusUpdate();
    }

    QPointer<QWidget> mStreifen;
    QPointer<QMediaPlayer> mSpieler;
    QPointer<QVideoWidget> mVideo;
    QPointer<ui::Audioausgang> mAusgang;
    bool mOffen = false;
    // Counts the opens: a sound being made for an older one stops and is dropped. Shared with the
    // working threads, which may outlive the device, as is the share of the sound made so far
    // (-1 while nothing is being made).
    std::shared_ptr<std::atomic<uint64_t>> mStand = std::make_shared<std::atomic<uint64_t>>(0);
    std::shared_ptr<std::atomic<int>> mVorbereitung = std::make_shared<std::atomic<int>>(-1);
    int mCdSpur = 0;        // the open CD track's number, 0 for any other file
};

}  // namespace

std::unique_ptr<IMedienspieler> NeuerMedienspieler(QWidget* eltern) { return std::make_unique<QtMedienspieler>(eltern); }

QWidget* MedienStreifen(IMedienspieler& spieler)
{
    auto* qt = dynamic_cast<QtMedienspieler*>(&spieler);
    return qt ? qt->Streifen() : nullptr;
}

}  // namespace explorer
