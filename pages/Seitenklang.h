#pragma once
// The page sound. One sound device plays at a time: every call first closes what plays, and an
// empty name only does that. The device type follows the last four characters of the name,
// compared in lower case: ".mid" and "midi" a MIDI sequence (`platform::IstMidiname`, the whole
// program's decision), ".wav" and "wave" a wave sound, anything else (".mp3") is left to the
// device to recognise. Playing never blocks: the sound plays on until the next call.

#include <memory>
#include <string>

namespace seiten {

class IKlanggeraet {
public:
    virtual ~IKlanggeraet() = default;
    virtual void Schliesse() = 0;
    // Opens the file as the device type ("sequencer", "WaveAudio" or "") and plays it. False, with
    // a message in the user's language in `fehler`, when it cannot.
    virtual bool Spiele(const std::string& geraetetyp, const std::string& datei, std::string& fehler) = 0;
};

// The device type of a sound file name.
[[nodiscard]] std::string Geraetetyp(const std::string& datei);

// Installs the device (nullptr: the program's own one, over Qt Multimedia) and returns it.
IKlanggeraet& SetzeKlanggeraet(std::shared_ptr<IKlanggeraet> geraet);
[[nodiscard]] IKlanggeraet& Klanggeraet();

// `SpieleSeitenklang`: closes the device, then plays the file unless the name is empty. False with
// the message in `fehler` when the file cannot be played; nothing is shown here, so a caller that
// passes the failure over (the play-mode switch) stays silent.
bool SpieleSeitenklang(const std::string& datei, std::string* fehler = nullptr);

}  // namespace seiten
