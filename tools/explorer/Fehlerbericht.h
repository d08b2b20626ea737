#pragma once
// How an explorer engine hands back a file step's failure: as an `album::Nachricht`, worded in the
// user's language, which its window shows. The engines show no failure themselves.
//
// A batch that asks per file ("überschreiben?", "endgültig löschen?") keeps its question: what it
// does next depends on the answer. Its failures go to a `Fehlerbericht` the moment they happen, so
// the window shows them between the questions in the order they arise. Operations that ask nothing
// on the way return their failures.

#include <functional>

#include "album/Ergebnis.h"

namespace explorer {

using Fehlerbericht = std::function<void(const album::Nachricht&)>;

}  // namespace explorer
