#pragma once
// The rename rules of the explorer's two rename dialogs: one file to a typed name, or every
// selected file by search and replace in its name, optionally in lower case. A rename never
// replaces another file, as a rename on Linux would without a word (the rename refuses, the user is
// told, the next file follows) and a typed name must stay in the folder (no separator, not "." or
// ".."). Failures are returned; the dialog shows them.

#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace explorer {

// The single rename (`frmUmbenennen`'s OK): nothing when the name is unchanged (compared with
// case); else the file gets the new name. The failure when it could not be renamed.
[[nodiscard]] std::optional<album::Nachricht> BenenneEinzelnUm(const std::string& ordner, const std::string& alterName,
                                                         const std::string& neuerName);

struct Umbenennregel {
    std::string suchen;
    std::string ersetzen;
    bool kleinschreibung = false;  // `chkKleinschreibung`: the whole name in lower case first
    bool grossKlein = false;       // `chkGroßKlein`: the search compares with case
};

// The new name by the rule: lower-cased when asked; then every occurrence of the search text
// (found in the lower-cased name unless the search is case-sensitive) replaced from left to right,
// searching on behind each inserted replacement. A name that is not valid UTF-8 stays as it is.
[[nodiscard]] std::string NeuerName(const std::string& name, const Umbenennregel& regel);

// The hint `frmUmbenennenMulti` shows, keeping the dialog open, for a rule without a search text and
// without lower case; nothing for a rule that can rename.
[[nodiscard]] std::optional<album::Nachricht> Regelhinweis(const Umbenennregel& regel);

// The multiple rename (`frmUmbenennenMulti`'s OK): every name that changes by the rule is renamed;
// the failures in the order of the names. A rule with a hint changes no name. `danach`, when given,
// gets each file's name after the run, in the order of `namen`.
[[nodiscard]] std::vector<album::Nachricht> BenenneMehrereUm(const std::string& ordner, const std::vector<std::string>& namen,
                                                       const Umbenennregel& regel,
                                                       std::vector<std::string>* danach = nullptr);

}  // namespace explorer
