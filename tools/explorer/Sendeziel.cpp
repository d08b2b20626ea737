/*
 * Lists the entries of a folder and turns a chosen one, with a list of files, into programs and
 * argument lists; it starts nothing itself. `SendToBefehle` decides by the entry's ending and, for
 * a desktop entry, reads the Exec value from disk and has `ExecWorte` split it. The field code
 * reported back then decides between one command and one per file. No state is kept between calls,
 * so an entry is read afresh each time.
 */
#include "tools/explorer/Sendeziel.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/Pfade.h"

namespace explorer {

namespace {

// `std::tolower` is undefined for negative values, hence the step through `unsigned char` for
// bytes above 127.
std::string klein(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The Exec value of the desktop entry's main group.
std::optional<std::string> execZeile(const std::string& pfad)
{
    std::ifstream datei(pfad);
    std::string zeile;
    bool hauptgruppe = false;
    while (std::getline(datei, zeile)) {
        // With CR LF line ends the CR would otherwise stay on the group header, which then matches
        // nothing, or on the last Exec word.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (!zeile.empty() && zeile[0] == '[') {
            // Any other group header switches this off again, so the Exec lines of a desktop
            // entry's further actions are passed over.
            hauptgruppe = zeile == "[Desktop Entry]";
            continue;
        }
        if (hauptgruppe && zeile.rfind("Exec=", 0) == 0)
            return zeile.substr(5);
    }
    return std::nullopt;
}

}  // namespace

std::string SendToOrdner(const std::string& programmpfad)
{
    return platform::MitTrenner(programmpfad) + "SendTo/";
}

std::vector<std::string> SendToEintraege(const std::string& ordner)
{
    std::vector<std::string> namen;
    DIR* d = ::opendir(ordner.c_str());
    if (!d)
        return namen;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // `d_type` describes the entry itself, so a link is kept whatever it points to.
        if (!name.empty() && name[0] != '.' && e->d_type != DT_DIR)
            namen.push_back(name);
    }
    ::closedir(d);
    // `readdir` promises no order: sorting before the cut makes the same names survive each time.
    std::sort(namen.begin(), namen.end());
    if (namen.size() > kSendToHoechstens)
        namen.resize(kSendToHoechstens);
    return namen;
}

std::string SendToTitel(const std::string& eintrag)
{
    return eintrag.substr(0, eintrag.find('.'));
}

std::vector<std::string> ExecWorte(const std::string& exec, const std::vector<std::string>& dateien, Feldcode& code)
{
    code = Feldcode::Keiner;
    const std::string erste = dateien.empty() ? std::string() : dateien.front();
    std::vector<std::string> worte;
    std::string wort;
    bool imWort = false, inAnfuehrung = false, liste = false;
    const auto wortEnde = [&] {
        // A lone %F or %U leaves `wort` empty and sets `liste`, so the files go in as separate
        // words, blanks in their names intact.
        if (liste && wort.empty())
            worte.insert(worte.end(), dateien.begin(), dateien.end());
        else if (imWort)
            worte.push_back(wort);
        wort.clear();
        imWort = liste = false;
    };
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Within quotes blanks and % are ordinary characters, and a backslash takes the next one
        // literally.
        if (inAnfuehrung) {
            if (c == '"')
                inAnfuehrung = false;
            else if (c == '\\' && i + 1 < exec.size())
                wort += exec[++i];
            else
                wort += c;
            continue;
        }
        if (c == ' ' || c == '\t') {
            wortEnde();
            continue;
        }
        imWort = true;
        if (c == '"') {
            inAnfuehrung = true;
        } else if (c == '%' && i + 1 < exec.size()) {
            const char feld = exec[++i];
            // `i` already stands on the code's letter. In "--in=%F" the code is part of a word,
            // which cannot hold several files: it takes the first and counts as `EineDatei`.
            const bool alleinImWort =
                wort.empty() && (i + 1 == exec.size() || exec[i + 1] == ' ' || exec[i + 1] == '\t');
            if (feld == '%') {
                wort += '%';
            } else if ((feld == 'F' || feld == 'U') && alleinImWort) {
                liste = true;  // one word per file
                code = Feldcode::Dateien;
            } else if (feld == 'f' || feld == 'u' || feld == 'F' || feld == 'U') {
                wort += erste;
                // A %F seen earlier keeps its precedence, so the entry still runs once.
                if (code == Feldcode::Keiner)
                    code = Feldcode::EineDatei;
            }
        } else {
            wort += c;
        }
    }
    wortEnde();
    // A dropped code such as %i standing alone leaves an empty word, which must not become an
    // argument or the program.
    worte.erase(std::remove(worte.begin(), worte.end(), std::string()), worte.end());
    return worte;
}

std::vector<Startbefehl> SendToBefehle(const std::string& ordner, const std::string& eintrag,
                                       const std::vector<std::string>& dateien)
{
    if (dateien.empty())
        return {};
    const size_t punkt = eintrag.find('.');
    const std::string endung = punkt == std::string::npos ? std::string() : klein(eintrag.substr(punkt + 1));
    if (endung == "mapimail") {
        Startbefehl mail{"xdg-email", {}};
        for (const std::string& datei : dateien)
            mail.argumente.insert(mail.argumente.end(), {"--attach", datei});
        return {mail};
    }
    const std::string pfad = platform::MitTrenner(ordner) + eintrag;
    const std::string name = klein(eintrag);
    // The length check comes first because `substr` with a wrapped start would throw.
    if (name.size() < 8 || name.substr(name.size() - 8) != ".desktop")
        return {Startbefehl{pfad, dateien}};
    const auto exec = execZeile(pfad);
    if (!exec)
        return {};
    // Needs at least one word: the first becomes the program.
    const auto befehl = [](std::vector<std::string> worte) {
        return Startbefehl{worte.front(), {worte.begin() + 1, worte.end()}};
    };
    Feldcode code = Feldcode::Keiner;
    std::vector<std::string> worte = ExecWorte(*exec, dateien, code);
    if (worte.empty())
        return {};
    if (code == Feldcode::Keiner) {
        worte.insert(worte.end(), dateien.begin(), dateien.end());
        return {befehl(std::move(worte))};
    }
    if (code == Feldcode::Dateien || dateien.size() == 1)
        return {befehl(std::move(worte))};
    std::vector<Startbefehl> befehle;
    // Splitting again with a one-file list puts that file at the code: "view %f" with a.jpg and
    // b.jpg gives "view a.jpg" and "view b.jpg".
    for (const std::string& datei : dateien)
        befehle.push_back(befehl(ExecWorte(*exec, {datei}, code)));
    return befehle;
}

}  // namespace explorer
