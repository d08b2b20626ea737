#pragma once
// How the album's engines report: they show nothing themselves. A step that can fail gives back
// what the user must be told, already worded in the program's language, and the window or command
// that called it shows it once (`ZeigeMeldung` in Meldung.h), in the order the messages arose.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/Meldungsstil.h"

namespace album {

// One message for the user: its text, the message box's style and its title.
struct Nachricht {
    std::string text;
    Stil stil = Stil::Stopp;
    std::string titel;
    bool operator==(const Nachricht&) const = default;
};

// A failure message: the stop symbol under "Fehler"/"Error".
[[nodiscard]] Nachricht Fehlernachricht(std::string text);

using Nachrichten = std::vector<Nachricht>;

// Where a run hands each message the moment it arises, while it goes on. A batch that asks per
// file ("überschreiben?", "endgültig löschen?") or that the user watches and can stop reports this
// way, so its window shows the messages between the questions and the progress, in the order they
// arise. Steps that ask nothing on the way return their messages instead.
using Fehlerbericht = std::function<void(const Nachricht&)>;

// How a run asks a question whose answer decides what it does next ("überschreiben?"): the
// caller shows the messages that arose before it, then the question, and gives the answer.
using Rueckfrage = std::function<Antwort(const Nachrichten& vorher, const Nachricht& frage)>;

// A step that either succeeds or fails for a reason: true when it succeeded, else `grund` says why.
class Erfolg {
public:
    Erfolg() = default;
    Erfolg(Nachricht grund) : mGrund(std::move(grund)) {}  // implicit: a step fails by returning its reason
    explicit operator bool() const { return !mGrund; }
    [[nodiscard]] const std::optional<Nachricht>& grund() const { return mGrund; }

private:
    std::optional<Nachricht> mGrund;
};

// A step's value with the messages it left for the user, in order (none when all went well).
template <class T>
struct Ergebnis {
    T wert{};
    Nachrichten nachrichten;
};

// Adds a step's messages to `ziel`, after those already there, and gives the step's value.
template <class T>
T Sammle(Ergebnis<T> ergebnis, Nachrichten& ziel)
{
    for (auto& n : ergebnis.nachrichten)
        ziel.push_back(std::move(n));
    return std::move(ergebnis.wert);
}

}  // namespace album
