#include "tools/explorer/fenster/Medienspieler.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>

#include "album/Kern.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Fenstereigner.h"
#include "platform/Fensterpost.h"
#include "platform/Klangausgabe.h"
#include "platform/Klangdecoder.h"
#include "platform/Klangpruefung.h"
#include "platform/Klangnamen.h"
#include "platform/Midiklang.h"
#include "platform/Wavdatei.h"
#include "platform/Pfade.h"
#include "tools/explorer/Audiocd.h"
#include "ui/Audioausgang.h"
#include "ui/Bildschirmlage.h"

namespace explorer {

namespace {

// A MIDI song rendered or a CD track read into a wave file, on a worker thread that may outlive
// the device.
struct Wavauftrag {
    std::string schluessel;           // the source's path, size and time
    std::atomic<bool> gewollt{true};  // false stops the work
    std::atomic<int> anteil{0};       // the share made so far, in percent
};

class QtMedienspieler : public IMedienspieler {
public:
    QtMedienspieler(QWidget* eltern, platform::Klangstromfabrik fabrik)
        : mStreifen(new QWidget(eltern)), mFabrik(std::move(fabrik)), mTakt(new QTimer(mStreifen))
    {
        mStreifen->setObjectName(QStringLiteral("MMControl1"));
        auto* reihe = new QHBoxLayout(mStreifen);
        reihe->setContentsMargins(0, 0, 0, 0);
        reihe->setSpacing(2);
        knopf(reihe, QStyle::SP_MediaPlay, "Abspielen", "Play", [this] {
            if (mKlang) {
                const std::optional<int64_t> laenge = mKlang->LaengeMs();
                const int64_t hier = mKlang->PositionMs();
                spieleKlang(*mKlang, laenge && hier >= *laenge ? 0 : hier);
            } else if (wirdGemacht()) {
                mSpielwunsch = 0;  // plays once it is made
            } else if (mSpieler) {
                spieleFilm(std::nullopt);
            }
        });
        knopf(reihe, QStyle::SP_MediaPause, "Pause", "Pause", [this] {
            mSpielwunsch.reset();
            if (mKlang)
                mKlang->Pause();
            if (mSpieler)
                mSpieler->pause();
            if (mFilmton)
                mFilmton->Pause();
            meldeStatus();
        });
        knopf(reihe, QStyle::SP_MediaStop, "Stopp", "Stop", [this] {
            Stoppe();
            meldeStatus();  // back at the start, also when the sound had ended and its timer with it
        });
        reihe->addStretch();
        mStreifen->hide();
        // A playing sound tells its position as often as a media player would.
        mTakt->setInterval(250);
        QObject::connect(mTakt, &QTimer::timeout, mStreifen, [this] {
            if (!mKlang || !mKlang->Spielt())
                mTakt->stop();
            meldeStatus();
        });
        // A sound still being made when the program ends is not waited for.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, mStreifen,
                             [this] { gibAuftragAuf(); });
    }
    QtMedienspieler(const QtMedienspieler&) = delete;
    QtMedienspieler& operator=(const QtMedienspieler&) = delete;
    ~QtMedienspieler() override
    {
        ++*mStand;
        gibAuftragAuf();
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
        // The file before ends first, also when this one cannot be opened.
        Schliesse();
        mOffen = true;
        const uint64_t auftrag = *mStand;
        const QFileInfo datei(QString::fromStdString(pfad));
        mCdSpur = CdSpur(datei.fileName().toStdString());
        const bool cd = platform::Endung(pfad, 4) == ".cda";
        if (!datei.isFile() || !datei.isReadable()) {
            gibAuftragAuf();  // another file is chosen: a sound still being made is not wanted any more
            endeOhneKlang(album::Text("Die Mediendatei kann nicht gelesen werden: ", "The media file cannot be read: ") +
                          datei.fileName().toStdString());
            return;
        }
        if (platform::IstMidiname(pfad) || cd) {
            oeffneUeberWav(pfad, cd);
            return;
        }
        gibAuftragAuf();  // nobody waits for a sound still being made any more
        if (!IstFilmdatei(pfad)) {
            oeffneKlangdatei(pfad, auftrag);
            return;
        }
        // Open before the source is set: the backend may report a failure from within setSource.
        QMediaPlayer& p = spieler();
        p.setSource(QUrl::fromLocalFile(datei.absoluteFilePath()));
        oeffneFilmton(pfad, auftrag);
        meldeStatus();  // nothing to tell until the backend has read it
    }

    void Stoppe() override
    {
        mSpielwunsch.reset();
        if (mKlang)
            mKlang->Stoppe();
        if (mSpieler)
            mSpieler->stop();
        if (mFilmton)
            mFilmton->Stoppe();
    }

    // A sound ends at once: its thread lets go of the sound server by itself, however long the
    // server keeps it waiting. A sound still being made goes on: the same file chosen again takes
    // it, another one stops it.
    void Schliesse() override
    {
        mOffen = false;
        ++*mStand;
        mWartetAuf.reset();
        mWirdDekodiert = false;
        mSpielwunsch.reset();
        mKlang.reset();
        mFilmton.reset();
        delete mDecoder.data();
        mTakt->stop();
        // The player has no audio output, so nothing here waits on the sound server.
        if (mSpieler && !mSpieler->source().isEmpty())
            mSpieler->setSource({});
        if (mVideo)
            mVideo->hide();
    }

    void Spiele(int64_t abMs) override
    {
        if (!mOffen)
            return;
        if (mKlang)
            spieleKlang(*mKlang, abMs);
        else if (wirdGemacht())
            mSpielwunsch = abMs;
        else if (mSpieler)
            spieleFilm(abMs);
    }

    // Every track file plays its own track: there is no other track to step to.
    void Naechste() override {}

    std::optional<int64_t> Position() const override
    {
        if (mOffen && mKlang)
            return mKlang->PositionMs();
        if (!bereit())
            return std::nullopt;
        return mSpieler->position();
    }

    std::optional<int64_t> Laenge() const override
    {
        if (mOffen && mKlang)
            return mKlang->LaengeMs();
        if (!bereit())
            return std::nullopt;
        return mSpieler->duration();
    }

    std::optional<Cdspur> Spur() const override
    {
        if (mCdSpur == 0)
            return std::nullopt;
        if (const std::optional<int64_t> laenge = Laenge())
            return Cdspur{mCdSpur, 0, *laenge};
        return std::nullopt;
    }

    std::optional<int> Vorbereitung() const override
    {
        return mOffen && mWartetAuf ? std::optional<int>(mWartetAuf->anteil.load()) : std::nullopt;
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
        if (!mOffen || !mSpieler || mSpieler->source().isEmpty())
            return false;
        const auto s = mSpieler->mediaStatus();
        return s != QMediaPlayer::NoMedia && s != QMediaPlayer::LoadingMedia && s != QMediaPlayer::InvalidMedia;
    }

    // While the sound of the open file is being made, ▶ plays it once it is there.
    bool wirdGemacht() const { return mWartetAuf || mWirdDekodiert; }

    // The backend may report one failure both as an error and as invalid media: the user hears once.
    void scheitere(const std::string& grund)
    {
        const std::string text = album::Text("Die Mediendatei kann nicht abgespielt werden", "The media file cannot be played");
        endeOhneKlang(grund.empty() ? text + "." : text + ": " + grund);
    }

    // The open file does not play: the user hears why, and the status line shows no sound of it
    // (nor the one of the file before).
    void endeOhneKlang(const std::string& meldung)
    {
        if (!mOffen)
            return;
        melde(meldung);
        meldeStatus();
        mOffen = false;
    }

    // A MIDI sound is rendered, a CD track read into a wave file on a worker thread first, its
    // progress in the status line; the preview opens that file if it still waits for it, and plays
    // it if ▶ was pressed meanwhile. The same file (same path, size and time) chosen again while
    // it is made waits for that work; another choice, the device's end or the program's end stops it.
    void oeffneUeberWav(const std::string& pfad, bool cd)
    {
        const std::string schluessel = platform::Quellschluessel(pfad);
        // `mAuftrag` stays until its result is handed over: a work just finished is taken too.
        if (mAuftrag && mAuftrag->schluessel == schluessel) {
            mWartetAuf = mAuftrag;
            meldeStatus();
            return;
        }
        gibAuftragAuf();
        auto auftrag = std::make_shared<Wavauftrag>();
        auftrag->schluessel = schluessel;
        mAuftrag = mWartetAuf = auftrag;
        const std::string ordner = album::kern().Programmpfad + "Temp/";
        const bool englisch = album::Englisch();
        meldeStatus();
        // How far it got comes as the job's steps, what it made as its continuation; neither once the
        // strip is gone.
        struct Gemacht {
            std::string wav, fehler, hinweis;
        };
        auto gemacht = std::make_shared<Gemacht>();
        platform::StarteArbeit(
            nullptr,
            [this, auftrag, gemacht, pfad, ordner, cd, englisch](platform::Fortgang&) {
                const platform::Klangfortschritt fortschritt = [&](int prozent) {
                    if (!auftrag->gewollt)
                        return false;
                    if (auftrag->anteil.exchange(prozent) != prozent)
                        platform::PosteAnFenster([this, auftrag] {
                            if (mWartetAuf == auftrag)
                                meldeStatus();
                        });
                    return true;
                };
                if (cd) {
                    const Spurwandlung w = SpurAlsWav(pfad, ordner, fortschritt);
                    gemacht->wav = w.wav;
                    gemacht->fehler = w.fehler.value_or("");
                } else {
                    const platform::Midiwandlung w = platform::MidiAlsWav(pfad, ordner, fortschritt);
                    gemacht->wav = w.wav;
                    gemacht->fehler = w.fehler ? platform::MidiFehlertext(*w.fehler, englisch) : "";
                    gemacht->hinweis = w.gekuerzt ? platform::MidiGekuerztText(englisch) : "";
                }
            },
            [this, auftrag, gemacht, pfad](const platform::Ausgang& ausgang) {
                if (ausgang.fehler && gemacht->fehler.empty())
                    gemacht->fehler = album::Text("Die Mediendatei kann nicht gelesen werden: ", "The media file cannot be read: ") +
                                      QFileInfo(QString::fromStdString(pfad)).fileName().toStdString();
                nachAuftrag(auftrag, gemacht->wav, gemacht->fehler, gemacht->hinweis);
            },
            platform::Auftragsart().Fuer(platform::EignerVon(mStreifen)));
    }

    void nachAuftrag(const std::shared_ptr<Wavauftrag>& auftrag, const std::string& wav, const std::string& fehler,
                     const std::string& hinweis)
    {
        if (!wav.empty())
            mGemacht.Gemacht(wav);
        if (mAuftrag == auftrag)
            mAuftrag.reset();
        if (!mOffen || mWartetAuf != auftrag)
            return;
        mWartetAuf.reset();
        if (fehler.empty() && !hinweis.empty())
            melde(hinweis);
        oeffneGemacht(wav, fehler);
    }

    // The sound being made is not wanted any more: its work stops.
    void gibAuftragAuf()
    {
        if (mAuftrag)
            mAuftrag->gewollt = false;
        mAuftrag.reset();
        mWartetAuf.reset();
    }

    using Geoeffnet = std::function<void(std::shared_ptr<platform::Klangwiedergabe> offen, const platform::Klangfehler& grund)>;

    // Opens a sound file on a worker, where its judgement may wait for the helper (bounded, but
    // too long for the window); `weiter` gets it here, or the reason it does not open, while the
    // player still shows that file.
    void oeffne(const std::string& datei, Geoeffnet weiter)
    {
        const uint64_t auftrag = *mStand;
        auto grund = std::make_shared<platform::Klangfehler>();
        auto offen = std::make_shared<std::shared_ptr<platform::Klangwiedergabe>>();
        platform::StarteArbeit(
            nullptr, [datei, grund, offen](platform::Fortgang&) { *offen = platform::Klangwiedergabe::Oeffne(datei, *grund); },
            [this, auftrag, grund, offen, weiter = std::move(weiter)](const platform::Ausgang&) {
                if (mOffen && auftrag == *mStand)
                    weiter(std::move(*offen), *grund);
            },
            platform::Auftragsart().Fuer(platform::EignerVon(mStreifen)));
        meldeStatus();
    }

    // Takes the sound opened as the open one and plays it if ▶ was pressed meanwhile.
    void nimmKlang(const std::string& datei, std::shared_ptr<platform::Klangwiedergabe> offen)
    {
        mKlang = std::move(offen);
        mGemacht.Spielt(datei);
        if (mSpielwunsch)
            spieleKlang(*mKlang, *mSpielwunsch);
        mSpielwunsch.reset();
        meldeStatus();
    }

    // The wave file made for the open file, or why it could not be made: it opens, and plays if ▶
    // was pressed meanwhile.
    void oeffneGemacht(const std::string& wav, const std::string& fehler)
    {
        if (!fehler.empty()) {
            scheitere(fehler);
            mSpielwunsch.reset();
            return;
        }
        mWirdDekodiert = true;
        oeffne(wav, [this, wav](std::shared_ptr<platform::Klangwiedergabe> offen, const platform::Klangfehler& grund) {
            mWirdDekodiert = false;
            if (offen) {
                nimmKlang(wav, std::move(offen));
                return;
            }
            scheitere(platform::KlangfehlerText(grund, album::Englisch()));
            mSpielwunsch.reset();
        });
    }

    // A chosen sound: what libsndfile does not read (WMA, AAC, …) Qt's media backend decodes into
    // a wave file first, as for a page's sound; a rate or channel count the output cannot take is
    // told at once. ▶ meanwhile plays it once it is open.
    void oeffneKlangdatei(const std::string& pfad, uint64_t auftrag)
    {
        mWirdDekodiert = true;
        oeffne(pfad, [this, pfad, auftrag](std::shared_ptr<platform::Klangwiedergabe> offen,
                                          const platform::Klangfehler& grund) { nachUrteil(pfad, auftrag, std::move(offen), grund); });
    }

    void nachUrteil(const std::string& pfad, uint64_t auftrag, std::shared_ptr<platform::Klangwiedergabe> offen,
                    const platform::Klangfehler& grund)
    {
        mWirdDekodiert = false;
        if (offen) {
            nimmKlang(pfad, std::move(offen));
            return;
        }
        if (grund.art != platform::Klangfehler::Art::Medien) {
            mSpielwunsch.reset();
            scheitere(platform::KlangfehlerText(grund, album::Englisch()));
            return;
        }
        mWirdDekodiert = true;
        mDecoder = platform::DekodiereAlsWav(
            pfad, album::kern().Programmpfad + "Temp/", "vorschau", *mStreifen,
            [this, auftrag](const platform::Dekodierung& d) { nachDekodierung(d, auftrag); });
        meldeStatus();
    }

    void nachDekodierung(const platform::Dekodierung& dekodierung, uint64_t auftrag)
    {
        if (!dekodierung.wav.empty())
            mGemacht.Gemacht(dekodierung.wav);
        if (!mOffen || auftrag != *mStand)
            return;
        mWirdDekodiert = false;
        oeffneGemacht(dekodierung.wav,
                      dekodierung.fehler ? platform::DekodierFehlertext(dekodierung, album::Englisch()) : "");
    }

    // Without an output the sound ends, silent: the user hears once why, until a sound found an
    // output again.
    void spieleKlang(platform::Klangwiedergabe& klang, int64_t abMs)
    {
        const uint64_t auftrag = *mStand;
        QPointer<QWidget> streifen = mStreifen;
        klang.Spiele(abMs, mFabrik, [=, this, stand = mStand](platform::Klangereignis ereignis) {
            if (!streifen)
                return;  // the player is gone
            // Whether there is an output is the machine's, not the file's: it is told also when
            // another file was chosen before the answer came in.
            if (ereignis == platform::Klangereignis::Verbunden)
                mStumm.Verbunden();
            else if (ereignis == platform::Klangereignis::KeinAusgang && mStumm.Faellig())
                melde(ui::KeinAudioausgangText());
            if (auftrag == *stand)
                meldeStatus();
        });
        if (&klang == mKlang.get())
            mTakt->start();  // a video tells its position itself
        meldeStatus();
    }

    // The picture from the player, the sound from the program's own output, started together.
    void spieleFilm(std::optional<int64_t> abMs)
    {
        if (abMs)
            mSpieler->setPosition(*abMs);
        mSpieler->play();
        if (mFilmton)
            spieleKlang(*mFilmton, abMs.value_or(mSpieler->position()));
    }

    // Qt's player keeps a video's sound to itself, and its audio output waits on a sound server
    // that went away, deadlocked for good, in its teardown and at the program's exit: the player
    // shows the picture only. The sound is decoded into a wave file (a second for a minute of
    // film) and plays through the program's own output, which never keeps the window waiting; a
    // video without sound plays silent. ▶ meanwhile starts picture and sound together once the
    // sound is there: a picture that went ahead could end before it, unheard and untold.
    void oeffneFilmton(const std::string& pfad, uint64_t auftrag)
    {
        mWirdDekodiert = true;
        mDecoder = platform::DekodiereAlsWav(pfad, album::kern().Programmpfad + "Temp/", "film", *mStreifen,
                                             [this, auftrag](const platform::Dekodierung& d) {
                                                 if (!d.wav.empty())
                                                     mGemacht.Gemacht(d.wav);
                                                 nimmFilmton(d.wav, auftrag);
                                             });
    }

    // The video's sound is ready, or there is none: the video plays if ▶ was pressed meanwhile.
    void nimmFilmton(const std::string& wav, uint64_t auftrag)
    {
        if (!mOffen || auftrag != *mStand)
            return;
        if (wav.empty()) {
            spieleGewuenschtenFilm(nullptr);
            return;
        }
        oeffne(wav, [this, wav](std::shared_ptr<platform::Klangwiedergabe> offen, const platform::Klangfehler&) {
            if (offen)
                mGemacht.Spielt(wav);
            spieleGewuenschtenFilm(std::move(offen));
        });
    }

    void spieleGewuenschtenFilm(std::shared_ptr<platform::Klangwiedergabe> ton)
    {
        mWirdDekodiert = false;
        mFilmton = std::move(ton);
        if (mSpielwunsch && mSpieler)
            spieleFilm(*mSpielwunsch);
        mSpielwunsch.reset();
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
                                 scheitere(text.toStdString());
                         });
        QObject::connect(mSpieler, &QMediaPlayer::mediaStatusChanged, mStreifen, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::InvalidMedia)
                scheitere(mSpieler->errorString().toStdString());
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
    platform::Klangstromfabrik mFabrik;
    std::shared_ptr<platform::Klangwiedergabe> mKlang;  // the open sound
    std::shared_ptr<platform::Klangwiedergabe> mFilmton;  // the open video's sound
    QPointer<QObject> mDecoder;                            // decodes it
    QTimer* mTakt;
    ui::Stummhinweis mStumm;
    platform::EigeneZwischenwavs mGemacht;
    bool mOffen = false;
    // Counts the opens: what a sound of an older one tells is dropped. Shared with the sounds'
    // threads, which may outlive the device.
    std::shared_ptr<std::atomic<uint64_t>> mStand = std::make_shared<std::atomic<uint64_t>>(0);
    std::shared_ptr<Wavauftrag> mAuftrag;    // the one under way
    std::shared_ptr<Wavauftrag> mWartetAuf;  // the one the open file waits for
    bool mWirdDekodiert = false;             // the open file waits for its sound to be decoded
    std::optional<int64_t> mSpielwunsch;     // ▶ pressed while it is made: where to play from
    int mCdSpur = 0;        // the open CD track's number, 0 for any other file
};

}  // namespace

std::unique_ptr<IMedienspieler> NeuerMedienspieler(QWidget* eltern, platform::Klangstromfabrik fabrik)
{
    return std::make_unique<QtMedienspieler>(eltern, std::move(fabrik));
}

QWidget* MedienStreifen(IMedienspieler& spieler)
{
    auto* qt = dynamic_cast<QtMedienspieler*>(&spieler);
    return qt ? qt->Streifen() : nullptr;
}

}  // namespace explorer
