#pragma once
// The command line of the program's start: the copy in "bef.txt", the words, the mode word
// ("/r" red-eye, "/g" batch resize, "/b" photo-design editor, "/brisoraexplorer" picture
// explorer), the picture words, and what each mode does with them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace start {

// The tools a start mode hands its words to. Each run says whether it was done or whether the
// program is to end now. The batch resize gets
// the picture words that follow one another together, so that it can work on them at once;
// `letztesWort` says whether the last of them is the command line's last word. The picture tools
// read and write beside the window: they return at once and say how their run ended through
// `weiter`, once, on the window's thread.
class IStartWerkzeuge {
public:
    enum class Lauf { Erledigt, Beenden };
    using Weiter = std::function<void(Lauf)>;
    virtual ~IStartWerkzeuge() = default;
    virtual Lauf Explorer(const std::string& wort) = 0;
    virtual void RoteAugen(const std::string& wort, bool letztesWort, Weiter weiter) = 0;
    virtual void Bildbearbeitung(const std::string& wort, bool letztesWort, Weiter weiter) = 0;
    virtual void Groessenaenderung(const std::vector<std::string>& worte, bool letztesWort, Weiter weiter) = 0;
};

struct Befehlszeile {
    std::string roh;                  // the arguments as one line, as "bef.txt" keeps it
    std::vector<std::string> worte;   // at least one word; an empty command line gives one empty word
};

// The words of the arguments (without the program's name). Arguments that together name an
// existing file are one word (a path with blanks passed unquoted). No quotes are split: the
// words are as the system hands them over. Words keep their letter case (Linux file names are
// case-sensitive): file names are only lower-cased for comparing.
[[nodiscard]] Befehlszeile TeileBefehlszeile(const std::vector<std::string>& argumente);

// Writes the raw line and CR LF to "bef.txt" in the program folder; failures are silent.
void SchreibeBefehlszeile(const std::string& programmpfad, const std::string& roh);

// A word that contains "/brisoraexplorer" or, anywhere, one of the classic endings of a picture,
// sound or video file, or that ends as any other file the explorer lists as supported
// (`explorer::MusterAlle`: every picture the program reads), compared in lower case.
[[nodiscard]] bool IstBildwort(std::string_view wort);

// The start mode a word names: "RedEye", "Rezise", "Bildbearbeitung", "brisoraexplorer" or "".
[[nodiscard]] std::string ModusAusWort(std::string_view wort);

// Evaluates the words: sets `Startmodus`, `Startdatei` (the last picture word that names a file,
// or in the explorer mode also a folder) and `ExplorerGestartet`, runs the tools one after the
// other, and asks whether to start normally when a mode has no picture (the explorer mode: no
// picture and no folder). Returns before a tool's run has ended; `danach` gets, on the window's
// thread once the last word is done, false when the program is to end.
void WerteBefehlszeileAus(const std::vector<std::string>& worte, IStartWerkzeuge& werkzeuge,
                          std::function<void(bool weiter)> danach);

}  // namespace start
