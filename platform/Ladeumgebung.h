#pragma once
// What a reader of picture files takes from the program around it, handed in by the caller with
// every load (the album level fills it from its options and services). An empty part does
// nothing, so an empty environment reads the named file only and reports nothing.

#include <functional>
#include <string>

namespace platform {

struct Ladeumgebung {
    // Looks for a file missing under its path, rewrites the path to where it was found and says
    // whether a file is there now.
    std::function<bool(std::string& pfad)> sucheDatei;
    // Takes a line for the trace log (the readers' messages, which never reach the terminal).
    std::function<void(const std::string& zeile)> spur;
    // Shows numbered notice `nummer` unless the user has switched it off.
    std::function<void(int nummer, const std::string& text)> hinweis;
    // The user's language ("deutsch" or "englisch") for the texts a reader hands back.
    std::string sprache;
};

}  // namespace platform
