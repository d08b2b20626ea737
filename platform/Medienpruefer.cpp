// brisora-medienpruefer: whether Qt's media backend decodes a first buffer of sound from the open
// file on its standard input. Answers "medien ja" or "medien nein"; where the backend says nothing
// at all, the program's bound ends it.
// brisora-medienpruefer wav ORDNER: decodes that sound whole into a wave file of its own in ORDNER
// (`DekodiereAlsWav`, cut at `kDekodiergrenzeSekunden`) and answers "wav" and its path, or
// "fehler" and the backend's words (none where it has none).

#include <QAudioDecoder>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>

#include <string>

#include "platform/Fensterfaden.h"
#include "platform/Hilfsprozess.h"
#include "platform/Klangdecoder.h"

#if defined(__SANITIZE_ADDRESS__)
// Qt's media backend and FFmpeg keep a few bytes to the end; under the sanitizers their leaks
// would turn every answer into a failed run.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}
#endif

namespace {

int dekodiere(QCoreApplication& app, const std::string& ordner)
{
    // The decoding's outcome comes back as a job's continuation, through the program's post into
    // this loop.
    platform::RichteFensterpostEin();
    platform::Dekodierung ergebnis;
    platform::DekodiereAlsWav("/proc/self/fd/0", ordner, "web", app, [&](const platform::Dekodierung& d) {
        ergebnis = d;
        app.quit();
    });
    app.exec();
    platform::hilfsprozess::Antworte(ergebnis.fehler ? "fehler " + ergebnis.detail : "wav " + ergebnis.wav);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool ganz = argc == 3 && std::string(argv[1]) == "wav";
    // A first buffer decodes in a moment; a whole sound of twenty minutes in well under one.
    platform::hilfsprozess::Beginne(uint64_t{2} << 30, ganz ? std::chrono::milliseconds(std::chrono::minutes(2))
                                                            : std::chrono::milliseconds(std::chrono::seconds(6)));
    platform::WaehleMedienbackend();
    QCoreApplication app(argc, argv);
    if (ganz)
        return dekodiere(app, argv[2]);
    QAudioDecoder decoder;
    bool klang = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &app, [&] {
        klang = klang || decoder.read().sampleCount() > 0;
        if (klang)
            app.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &app, [&] { app.quit(); });
    QObject::connect(&decoder, &QAudioDecoder::finished, &app, [&] { app.quit(); });
    // The player tells at once of a file the backend cannot read, where the decoder keeps silent;
    // it never plays.
    const QUrl datei = QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/0"));
    QMediaPlayer spieler;
    QObject::connect(&spieler, &QMediaPlayer::errorOccurred, &app, [&] { app.quit(); });
    QObject::connect(&spieler, &QMediaPlayer::mediaStatusChanged, &app, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia || (status == QMediaPlayer::LoadedMedia && !spieler.hasAudio()))
            app.quit();
        else if (status == QMediaPlayer::LoadedMedia) {
            decoder.setSource(datei);
            decoder.start();
        }
    });
    spieler.setSource(datei);
    app.exec();
    platform::hilfsprozess::Antworte(klang ? "medien ja" : "medien nein");
    return 0;
}
