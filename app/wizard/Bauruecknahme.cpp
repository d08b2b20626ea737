/*
 * Takes back what a failed album building made and words the message about it. `NimmBauZurueck`
 * reads the journal, hands it to the platform's clean-up and then looks on the disk for what is
 * left. `Scheitermeldung` touches no file: it turns that result, or its absence, into one text.
 */
#include "app/wizard/Bauruecknahme.h"

#include <sys/stat.h>

#include <algorithm>

#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "platform/Anlagejournal.h"

namespace assistent {

using album::Text;

Ruecknahme NimmBauZurueck(const std::string& journal)
{
    Ruecknahme r;
    const auto gemacht = platform::LiesAnlagejournal(journal);
    // With no journal to read, all fields keep their defaults, and `gelesen` false makes the
    // message say that everything still lies in the folder.
    if (!gemacht)
        return r;
    r.gelesen = true;
    r.angelegt = !gemacht->dateienNeu.empty() || !gemacht->ordnerNeu.empty();
    const platform::Raeumung raeumung = platform::RaeumeAnlagenAuf(*gemacht, false);
    // What is still there, however the clean-up judged it: a file changed since, one a page names,
    // a folder that holds something of the user's.
    const auto merke = [&r](const std::string& pfad) {
        // `lstat` looks at the entry itself, so a symbolic link counts as left over even when its
        // target is gone. The search keeps a path that several lists name from being told twice.
        struct stat info {};
        if (::lstat(pfad.c_str(), &info) == 0 && std::find(r.geblieben.begin(), r.geblieben.end(), pfad) == r.geblieben.end())
            r.geblieben.push_back(pfad);
    };
    for (const auto& datei : gemacht->dateienNeu)
        merke(datei.pfad);
    for (const auto& datei : raeumung.draussen)
        merke(datei);
    // Folders are gone through from the journal's last entry to its first.
    for (auto ordner = gemacht->ordnerNeu.rbegin(); ordner != gemacht->ordnerNeu.rend(); ++ordner)
        merke(ordner->pfad);
    return r;
}

album::Nachricht Scheitermeldung(const std::optional<album::Nachricht>& grund, const std::optional<Ruecknahme>& ruecknahme,
                                 const std::string& ordner)
{
    std::string text = Text("Das Album konnte nicht vollständig erstellt werden.", "The album could not be completed.");
    if (grund)
        text += "\r\r" + grund->text + "\r\r";
    else
        text += " ";
    // The order of the cases matters: `ruecknahme` is dereferenced from the second one on, and
    // `angelegt` and `geblieben` mean something only once the journal was read.
    if (!ruecknahme) {
        text += Text("Was dafür schon angelegt war, entfernt der nächste Start von Brisora.",
                     "What had been made for it is removed at the next start of Brisora.");
    } else if (!ruecknahme->gelesen) {
        text += Text("Was dafür schon angelegt war, liegt noch in ", "What had been made for it is still in ") + ordner + ".";
    } else if (!ruecknahme->angelegt) {
        text += Text("Dafür war noch nichts angelegt.", "Nothing had been made for it yet.");
    } else if (ruecknahme->geblieben.empty()) {
        text += Text("Was dafür schon angelegt war, wurde wieder entfernt.", "What had been made for it was removed again.");
    } else {
        text += Text("Was dafür schon angelegt war, wurde wieder entfernt, bis auf das Folgende, das seitdem geändert "
                     "wurde oder anderes enthält; der nächste Start von Brisora fragt, ob es auch entfernt werden soll:",
                     "What had been made for it was removed again, but for the following, which was changed since "
                     "or holds something else; the next start of Brisora asks whether it goes too:");
        const auto& liste = ruecknahme->geblieben;
        // The list is cut at `kBefundZeilen` paths. With three more than that left over, the last
        // line stands for those three.
        for (size_t i = 0; i < liste.size() && i < album::kBefundZeilen; ++i)
            text += "\r" + liste[i];
        if (liste.size() > album::kBefundZeilen)
            text += "\r" + album::Weitere(liste.size() - album::kBefundZeilen);
    }
    return {text, album::Stil::Stopp, Text("Fehler", "Error")};
}

}  // namespace assistent
