#pragma once
// The explorer's sound and video preview without widgets (it plays through the program's own sound
// output and Qt's media player: there is no MCI here): which list items it plays, the command order
// on the device when a preview starts and ends, the status text and percentage, and the seek by a
// click on the progress bar. The device sits behind `IMedienspieler`, so tests record calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace explorer {

// Whether the name is one of the media files the preview plays: a sound (`platform::IstKlangname`),
// a video (`IstFilmdatei`) or a CD audio track (".cda").
[[nodiscard]] bool IstMediendatei(std::string_view name);
// Whether its last four characters, lower-cased, are one of the video endings.
[[nodiscard]] bool IstFilmdatei(std::string_view name);
// The file patterns of every media file ("*.mid;…;*.avi;…;*.cda"), for the file type filter.
[[nodiscard]] std::string Medienmuster();
// The track number of a CD audio track name (the two digits before ".cda": "Track05.cda" → 5);
// 0 when the name has no such number.
[[nodiscard]] int CdSpur(std::string_view name);

// The track a CD position lies in.
struct Cdspur {
    int nummer = 0;
    int64_t startMs = 0;
    int64_t laengeMs = 0;
};

// The multimedia device with its control strip. Times in milliseconds; what the device cannot
// report is empty. Failures to open or play, and notes on what plays, come through `Fehler` in the
// user's language; while a device is open `StatusUpdate` runs at the device's update interval.
class IMedienspieler {
public:
    virtual ~IMedienspieler() = default;
    virtual void Zeige(bool sichtbar) = 0;
    virtual void Oeffne(const std::string& pfad) = 0;
    virtual void Stoppe() = 0;
    virtual void Schliesse() = 0;
    virtual void Spiele(int64_t abMs) = 0;
    virtual void Naechste() = 0;  // the next CD track
    [[nodiscard]] virtual std::optional<int64_t> Position() const = 0;
    [[nodiscard]] virtual std::optional<int64_t> Laenge() const = 0;
    [[nodiscard]] virtual std::optional<Cdspur> Spur() const = 0;
    // While a MIDI sound is rendered or a CD track read before it plays: the share done, in percent.
    [[nodiscard]] virtual std::optional<int> Vorbereitung() const { return std::nullopt; }

    std::function<void()> StatusUpdate;
    std::function<void(const std::string& meldung)> Fehler;
};

// What the status box shows; an empty part leaves the old text or value standing.
struct Medienstatus {
    std::optional<std::string> text;
    std::optional<int> prozent;
};

// The status box at rest, with no preview reporting in it: "OK" and 0.
[[nodiscard]] inline Medienstatus RuhenderStatus()
{
    return {"OK", 0};
}

class Medienvorschau {
public:
    // The device is made on the first preview, so a window that never previews opens no audio.
    explicit Medienvorschau(std::function<std::unique_ptr<IMedienspieler>()> fabrik);

    // Opens `pfad` unless it is the open file already; a CD track is stepped to with "Next".
    void Starte(const std::string& pfad);
    // Hides the control and closes the device: no media file selected, a folder change, the
    // window closing. The caller resets the status box to "OK" and 0 afterwards.
    void Beende();

    // The status for the open file: nothing for a file that is no media file; at rest while
    // nothing of it plays (it cannot be played, or is still being loaded); its position alone
    // while its length is unknown.
    [[nodiscard]] Medienstatus Status() const;
    // A click at `x` pixels on a progress bar `breite` pixels wide: plays from that point.
    void Springe(int x, int breite);

    [[nodiscard]] const std::string& Datei() const { return mDatei; }
    [[nodiscard]] bool Sichtbar() const { return mSichtbar; }
    [[nodiscard]] IMedienspieler* Spieler() const { return mSpieler.get(); }

private:
    IMedienspieler& spieler();
    void zeige(bool sichtbar);

    std::function<std::unique_ptr<IMedienspieler>()> mFabrik;
    std::unique_ptr<IMedienspieler> mSpieler;
    std::string mDatei;  // the control's file name
    bool mSichtbar = false;
};

}  // namespace explorer
