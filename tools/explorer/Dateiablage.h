#pragma once
// The explorer's own file clipboard ("Kopieren", "Ausschneiden", "Einfügen") and its delete
// ("Löschen"). The clipboard keeps the folder and the list of names apart, so names holding ";"
// or blanks at their ends stay the files the user chose. Files are compared by identity (device
// and inode), never by spelling: pasting a file onto itself never loses it, and two folders that
// differ only in letter case are two folders. Deleted files go to the desktop's trash; none is
// deleted for good without the user's word.
//
// The engine shows nothing itself. What happens next depends on its questions, so it asks them through
// the caller's `album::Rueckfrage` (no messages before them: each failure has already gone to the
// caller's `album::Fehlerbericht` as it happened). `status` receives the texts of the status line.

#include <functional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace explorer {

using Statusanzeige = std::function<void(const std::string&)>;

class Dateiablage {
public:
    void Kopieren(const std::string& ordner, std::vector<std::string> namen);
    void Ausschneiden(const std::string& ordner, std::vector<std::string> namen);

    // Copies or moves the remembered files into `zielordner`, asking before replacing another
    // file. Afterwards the clipboard is a copy clipboard of the same names.
    void Einfuegen(const std::string& zielordner, const album::Fehlerbericht& fehler, const album::Rueckfrage& frage,
                   const Statusanzeige& status = {});

    // Whether a paste has anything to do (the paste command is enabled).
    [[nodiscard]] bool Leer() const { return mNamen.empty(); }
    [[nodiscard]] bool Verschieben() const { return mVerschieben; }
    // The clipboard as the classic text: the folder, '/', the names joined with ";".
    [[nodiscard]] std::string KopierQuelle() const;

private:
    std::string mOrdner;
    std::vector<std::string> mNamen;
    bool mVerschieben = false;
};

// The message for a name handed to a command that names no file of its folder ("", ".", "..", a
// name with '/'): such a file is left out, and the user is told which and why.
[[nodiscard]] album::Nachricht FremderName(const std::string& ordner, const std::string& name);

// The first free name for a copy beside the file: "Kopie von a.jpg", then "Kopie1 von a.jpg", ...
[[nodiscard]] std::string FreierKopiename(const std::string& ordner, const std::string& name);

// The delete question: its sentence, then the names of the files it deletes (a template by its
// name), at most ten and how many more.
[[nodiscard]] std::string Loeschfrage(const std::vector<std::string>& namen, bool vorlagen);

// Asks, then moves the named files of the folder to the trash. A file the trash refuses (no trash
// on its file system, or none that can be made) is deleted for good only after a second question
// ("ja", "ja alle", "nein", "nein alle"); a closed question keeps the file. In the template
// catalogue (`vorlagen`) each listed preview goes with its template file (the name's last three
// characters replaced by "vor"). Each failure goes to `fehler` and the next file follows. True when
// the user said yes to the first question; with no names nothing is asked and false comes back.
bool LoescheDateien(const std::string& ordner, const std::vector<std::string>& namen, bool vorlagen,
                    const album::Fehlerbericht& fehler, const album::Rueckfrage& frage);

}  // namespace explorer
