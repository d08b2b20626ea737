#pragma once
// The program's one message box. `ZeigeMeldung` has the registered service show the text and
// returns the button pressed; closing the box answers as the style's cancel button. Only windows
// and commands show messages: the engines hand theirs back (`Ergebnis.h`), and
// `scripts/ebenen.sh` keeps this header out of their folders.

#include <memory>
#include <string>
#include <utility>

#include "album/Ergebnis.h"

namespace album {

// Shows a message and returns the word of the button pressed ("" or anything for closing; the
// box maps it to the cancel answer).
class IMeldungsdienst {
public:
    virtual ~IMeldungsdienst() = default;
    virtual std::string Zeige(const std::string& text, Stil stil, const std::string& titel) = 0;
};

// Registers the service that shows messages; nullptr restores the default, which writes the
// message to standard error and answers as a closed box does.
void SetzeMeldungsdienst(std::shared_ptr<IMeldungsdienst> dienst);

Antwort ZeigeMeldung(const std::string& text, Stil stil, const std::string& titel);
Antwort ZeigeMeldung(const Nachricht& nachricht);
// Shows an engine's messages one after the other.
void ZeigeMeldungen(const Nachrichten& nachrichten);
// Asks `frage` after showing the messages that arose before it (a `Rueckfrage`).
Antwort FrageNachMeldungen(const Nachrichten& vorher, const Nachricht& frage);
// Shows the reason of a failed step; true when the step succeeded.
bool Melde(const Erfolg& erfolg);
// Shows a step's messages and gives its value.
template <class T>
T Melde(Ergebnis<T> ergebnis)
{
    ZeigeMeldungen(ergebnis.nachrichten);
    return std::move(ergebnis.wert);
}

}  // namespace album
