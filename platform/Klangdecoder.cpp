/*
 * Turns a sound file into a 16-bit wave file by a chain of asynchronous steps, started by one call
 * that returns at once. A file that already has its wave file is answered straight away; otherwise
 * a media player probes the source, a decoder collects samples in memory, and a pool job writes
 * them out. One shared flag marks the outcome as settled, so that whichever signal comes first
 * decides and later ones are ignored. Early results and failures are posted to the window's event
 * loop, while the result of the writing arrives as the job's continuation.
 */
#include "platform/Klangdecoder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include "platform/Arbeitsauftrag.h"
#include "platform/Dateien.h"
#include "platform/Fenstereigner.h"
#include "platform/Fensterpost.h"
#include "platform/Wavdatei.h"

namespace platform {

namespace {

// The sound as it is decoded, in 16-bit samples for its wave file.
struct Dekodierter {
    // 0 until the first buffer arrives, whose format then holds for the whole sound.
    int rate = 0;
    int kanaele = 0;
    std::vector<int16_t> proben;

    // Appends one buffer, converted to interleaved 16-bit samples. A buffer in an unhandled sample
    // format adds nothing.
    void Fuege(const QAudioBuffer& puffer)
    {
        const QAudioFormat f = puffer.format();
        if (rate == 0) {
            rate = f.sampleRate();
            kanaele = f.channelCount();
        }
        // A wave header has room for one rate and channel count, so a buffer that differs is
        // dropped. The limit is checked before appending, so the last buffer goes in whole: at
        // 44100 Hz stereo, buffers are taken while fewer than 105,840,000 samples are held.
        // Decoding runs on after that, its buffers discarded.
        if (f.sampleRate() != rate || f.channelCount() != kanaele || rate <= 0 || kanaele <= 0 ||
            proben.size() >= static_cast<size_t>(kDekodiergrenzeSekunden * rate * kanaele))
            return;
        const auto n = static_cast<size_t>(puffer.sampleCount());
        const auto wandle = [&](const auto* q, auto probe) {
            for (size_t i = 0; i < n; ++i)
                proben.push_back(probe(q[i]));
        };
        switch (f.sampleFormat()) {
        case QAudioFormat::UInt8:
            // Unsigned bytes are centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
            // 32512.
            wandle(puffer.constData<uint8_t>(), [](uint8_t v) { return static_cast<int16_t>((v - 128) * 256); });
            break;
        case QAudioFormat::Int16:
            wandle(puffer.constData<int16_t>(), [](int16_t v) { return v; });
            break;
        case QAudioFormat::Int32:
            wandle(puffer.constData<int32_t>(), [](int32_t v) { return static_cast<int16_t>(v >> 16); });
            break;
        case QAudioFormat::Float:
            // Clamped first, because a decoded peak beyond 1.0 would not fit into 16 bits; 1.0
            // becomes 32767 and -1.0 becomes -32767.
            wandle(puffer.constData<float>(),
                   [](float v) { return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); });
            break;
        default:
            break;
        }
    }
};

using Fertig = std::function<void(const Dekodierung&)>;

// Tells `fertig` the outcome from the window's event loop (never from within the backend's signal
// that brought it, whose object goes), unless `kontext` is gone by then.
void melde(const QPointer<QObject>& kontext, const Fertig& fertig, Dekodierung ergebnis)
{
    PosteAnFenster([kontext, fertig, ergebnis = std::move(ergebnis)] {
        if (kontext)
            fertig(ergebnis);
    });
}

Dekodierung fehlschlag(Dekodierfehler fehler, std::string detail = {})
{
    Dekodierung d;
    d.fehler = fehler;
    d.detail = std::move(detail);
    return d;
}

}  // namespace

void WaehleMedienbackend()
{
    // A variable that is set but empty counts as the user's choice too.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::string DekodierFehlertext(const Dekodierung& dekodierung, bool englisch)
{
    const auto mit = [&](std::string text) {
        return dekodierung.detail.empty() ? text + "." : text + ": " + dekodierung.detail;
    };
    // A result without a failure set reads as `Lesen`.
    switch (dekodierung.fehler.value_or(Dekodierfehler::Lesen)) {
    case Dekodierfehler::Lesen:
        // The backend's own words are English: the user reads the message in their language.
        return englisch ? "The sound file cannot be read." : "Die Klangdatei kann nicht gelesen werden.";
    case Dekodierfehler::KeinKlang:
        return englisch ? "The file holds no sound." : "Die Datei enthält keinen Klang.";
    case Dekodierfehler::Schreiben:
        return mit(englisch ? "The sound cannot be written into the working folder"
                            : "Der Klang kann nicht in den Arbeitsordner geschrieben werden");
    }
    return {};
}

QObject* DekodiereAlsWav(const std::string& quelle, const std::string& ordner, const std::string& art,
                         QObject& kontext, std::function<void(const Dekodierung&)> fertig)
{
    const QPointer<QObject> ziel = &kontext;
    const std::string wav = Zwischenwav(quelle, ordner, art);
    std::error_code fehler;
    if (wav.empty()) {
        melde(ziel, fertig, fehlschlag(Dekodierfehler::Lesen));
        return nullptr;
    }
    // With the error code this overload does not throw; a path that cannot be examined counts as
    // absent and the sound is decoded.
    if (std::filesystem::is_regular_file(wav, fehler)) {
        Dekodierung d;
        d.wav = wav;
        melde(ziel, fertig, std::move(d));
        return nullptr;
    }
    // Qt's decoder never ends on a file it cannot read: a player, which never plays, opens the
    // file first and tells whether it holds a sound. Both are children of the one object returned.
    auto* arbeit = new QObject(&kontext);
    auto* pruefer = new QMediaPlayer(arbeit);
    // Shared, because the lambdas below capture by value: each copy must see the same flag.
    const auto erledigt = std::make_shared<bool>(false);
    const auto ende = [=](Dekodierung ergebnis) {
        if (std::exchange(*erledigt, true))
            return;  // the backend may report one failure twice
        // Deferred, since this runs inside a signal of one of its children; the player and the
        // decoder go with it.
        arbeit->deleteLater();
        melde(ziel, fertig, std::move(ergebnis));
    };
    const auto dekodiere = [=] {
        auto* decoder = new QAudioDecoder(arbeit);
        auto ton = std::make_shared<Dekodierter>();
        QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, ton] { ton->Fuege(decoder->read()); });
        QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder, [=] {
            ende(fehlschlag(Dekodierfehler::Lesen, decoder->errorString().toStdString()));
        });
        QObject::connect(decoder, &QAudioDecoder::finished, decoder, [=] {
            if (*erledigt)
                return;  // an error was told already
            // Also the case when every buffer was dropped for its format.
            if (ton->proben.empty()) {
                ende(fehlschlag(Dekodierfehler::KeinKlang));
                return;
            }
            *erledigt = true;
            // From here on the writing no longer depends on this object: the job holds the samples
            // through `ton`, so deleting the work does not stop it.
            arbeit->deleteLater();
            // Written beside the window, on the program's pool; the outcome is the job's
            // continuation, which belongs to `kontext`.
            auto ergebnis = std::make_shared<Dekodierung>();
            StarteArbeit(
                nullptr,
                [ordner, wav, ton, ergebnis](Fortgang&) {
                    std::error_code ordnerfehler;
                    // A failure here is not looked at; without the folder, the write below reports
                    // the error.
                    std::filesystem::create_directories(ordner, ordnerfehler);
                    const auto bytes = static_cast<uint32_t>(ton->proben.size() * sizeof(int16_t));
                    const auto kopf =
                        WavKopf(bytes, static_cast<uint32_t>(ton->rate), static_cast<uint16_t>(ton->kanaele));
                    const auto* proben = reinterpret_cast<const uint8_t*>(ton->proben.data());
                    if (const auto schreibfehler = SchreibeAtomarInStuecken(wav, {kopf, std::span(proben, bytes)}))
                        *ergebnis = fehlschlag(Dekodierfehler::Schreiben, schreibfehler->beschreibung);
                    else
                        ergebnis->wav = wav;
                },
                [fertig, ergebnis](const Ausgang& ausgang) {
                    // `ausgang.fehler` covers a job that itself failed, where `ergebnis` may hold
                    // neither a path nor a failure.
                    fertig(ausgang.fehler ? fehlschlag(Dekodierfehler::Schreiben) : *ergebnis);
                },
                Auftragsart().Fuer(EignerVon(ziel)));
        });
        decoder->setSource(QUrl::fromLocalFile(QString::fromStdString(quelle)));
        decoder->start();
    };
    QObject::connect(pruefer, &QMediaPlayer::errorOccurred, arbeit,
                     [=](QMediaPlayer::Error, const QString& text) { ende(fehlschlag(Dekodierfehler::Lesen, text.toStdString())); });
    QObject::connect(pruefer, &QMediaPlayer::mediaStatusChanged, arbeit, [=](QMediaPlayer::MediaStatus status) {
        if (*erledigt)
            return;
        if (status == QMediaPlayer::InvalidMedia)
            ende(fehlschlag(Dekodierfehler::Lesen, pruefer->errorString().toStdString()));
        else if (status == QMediaPlayer::LoadedMedia && !pruefer->hasAudio())
            ende(fehlschlag(Dekodierfehler::KeinKlang));
        else if (status == QMediaPlayer::LoadedMedia) {
            // Cut off before decoding starts, so that a further status or error from the player
            // can neither start a second decoder nor settle the outcome.
            QObject::disconnect(pruefer, nullptr, arbeit, nullptr);
            pruefer->deleteLater();
            dekodiere();
        }
    });
    // Set only after both connections are made, so that no early status or error is missed.
    pruefer->setSource(QUrl::fromLocalFile(QString::fromStdString(quelle)));
    return arbeit;
}

}  // namespace platform
