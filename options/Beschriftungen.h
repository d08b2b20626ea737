#pragma once
// The captions of the options dialog in German and English. Controls are named as in the dialog,
// an element of a control group as "Name(i)". The English set leaves a few captions alone that
// read the same in both languages; applying it keeps whatever those controls show.

#include <optional>
#include <string>
#include <vector>

namespace options {

struct Beschriftung {
    const char* steuerung;
    const char* deutsch;
    const char* englisch;  // nullptr: the English set leaves this caption alone
};

// Every caption row of both sets (the window title is separate).
[[nodiscard]] const std::vector<Beschriftung>& Beschriftungen();

struct Beschriftungssatz {
    std::string titel;
    std::vector<std::pair<std::string, std::string>> steuerungen;  // control, caption
    std::vector<std::string> knoten;                               // node texts by position
};

// The set for the language word: "deutsch" or "englisch", compared exactly. Any other word gives
// nothing: the dialog keeps every caption it has.
[[nodiscard]] std::optional<Beschriftungssatz> BeschriftungssatzFuer(const std::string& sprache);

}  // namespace options
