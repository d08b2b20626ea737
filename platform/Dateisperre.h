#pragma once
// A lock file that tells running programs apart: the first to take it holds it until the object
// ends, every other one learns that it is held. The system's advisory lock (`flock`) does the
// holding, so a program that dies without ending the object leaves no held lock behind: its lock
// goes with the process, and the next program takes the file that stayed, or removes it where it
// meets it (`RaeumeVerwaisteAuf`).

#include <string>

namespace platform {

class Dateisperre {
public:
    enum class Stand {
        Gehalten,     // this object holds the lock
        Anderswo,     // another open file (another program) holds it
        Unmoeglich,   // no lock file can be made there (a read-only folder, a link or a folder in its place)
    };

    // Takes the lock of the file `pfad`, made when missing, without waiting.
    explicit Dateisperre(std::string pfad);
    // Lets go; a lock held removes its file first, so nothing stays behind after a normal end.
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    [[nodiscard]] Stand Zustand() const { return mStand; }
    [[nodiscard]] const std::string& Pfad() const { return mPfad; }

    // Removes the lock file `pfad` when no program holds it: its holder ended without letting go
    // (killed, or ended by a signal). Such a file holds nothing, but whoever meets it should not
    // take it for a held one. Only a regular file of the user's with no other name goes. Whether it went.
    static bool RaeumeVerwaisteAuf(const std::string& pfad);

private:
    std::string mPfad;
    int mFd = -1;
    Stand mStand = Stand::Unmoeglich;
};

}  // namespace platform
