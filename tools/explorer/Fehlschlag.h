#pragma once
// What an explorer engine hands back when a file's step fails: the message its window shows, in
// the user's language. The engines show no failure themselves.
//
// A batch that asks per file ("überschreiben?", "endgültig löschen?") keeps its question: what it
// does next depends on the answer. Its failures go to a `Fehlerbericht` the moment they happen, so
// the window shows them between the questions in the order they arise. Operations that ask nothing
// on the way return their failures.

#include <functional>
#include <string>

namespace explorer {

struct Fehlschlag {
    std::string text;
    int stil = 16;  // the message box's style number (buttons and symbol)
    std::string titel;
    bool operator==(const Fehlschlag&) const = default;
};

using Fehlerbericht = std::function<void(const Fehlschlag&)>;

}  // namespace explorer
