#pragma once
// The program's one message box. `ZeigeMeldung` has the registered service show the text and
// returns the button pressed; closing the box answers as the style's cancel button.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "album/Ergebnis.h"

namespace album {

enum class Symbol { Information, Stopp, Frage, Ausrufezeichen };

// The buttons of a style, as answer words, in the order they are shown. A set the box does not
// know shows "ok" alone, so the user can always answer.
[[nodiscard]] std::vector<std::string> KnoepfeFuerStil(Stil stil);
[[nodiscard]] Symbol SymbolFuerStil(Stil stil);
// The answer when the user closes the box or presses Escape: "abbrechen" where shown, else
// "abbruch", else "nein", else "ok".
[[nodiscard]] std::string AbbruchAntwort(Stil stil);

// The answer a button's word stands for ("ja alle" → `Antwort::JaAlle`).
[[nodiscard]] Antwort AntwortFuerWort(std::string_view wort);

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
