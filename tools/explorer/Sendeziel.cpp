#include "tools/explorer/Sendeziel.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <utility>

#include "platform/Pfade.h"

namespace explorer {

namespace {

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
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (!zeile.empty() && zeile[0] == '[') {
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
        if (!name.empty() && name[0] != '.' && e->d_type != DT_DIR)
            namen.push_back(name);
    }
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    if (namen.size() > kSendToHoechstens)
        namen.resize(kSendToHoechstens);
    return namen;
}

std::string SendToTitel(const std::string& eintrag)
{
    return eintrag.substr(0, eintrag.find('.'));
}

std::vector<std::string> ExecWorte(const std::string& exec, const std::string& datei, bool& dateiEingesetzt)
{
    dateiEingesetzt = false;
    std::vector<std::string> worte;
    std::string wort;
    bool imWort = false, inAnfuehrung = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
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
            if (imWort)
                worte.push_back(std::exchange(wort, {}));
            imWort = false;
            continue;
        }
        imWort = true;
        if (c == '"') {
            inAnfuehrung = true;
        } else if (c == '%' && i + 1 < exec.size()) {
            const char code = exec[++i];
            if (code == '%') {
                wort += '%';
            } else if (code == 'f' || code == 'F' || code == 'u' || code == 'U') {
                wort += datei;
                dateiEingesetzt = true;
            }
        } else {
            wort += c;
        }
    }
    if (imWort && !(wort.empty() && worte.empty()))
        worte.push_back(wort);
    worte.erase(std::remove(worte.begin(), worte.end(), std::string()), worte.end());
    return worte;
}

std::optional<Startbefehl> SendToBefehl(const std::string& ordner, const std::string& eintrag,
                                        const std::string& datei)
{
    const size_t punkt = eintrag.find('.');
    const std::string endung = punkt == std::string::npos ? std::string() : klein(eintrag.substr(punkt + 1));
    if (endung == "mapimail")
        return Startbefehl{"xdg-email", {"--attach", datei}};
    const std::string pfad = platform::MitTrenner(ordner) + eintrag;
    if (klein(eintrag).size() >= 8 && klein(eintrag).substr(klein(eintrag).size() - 8) == ".desktop") {
        const auto exec = execZeile(pfad);
        if (!exec)
            return std::nullopt;
        bool eingesetzt = false;
        std::vector<std::string> worte = ExecWorte(*exec, datei, eingesetzt);
        if (worte.empty())
            return std::nullopt;
        if (!eingesetzt)
            worte.push_back(datei);
        Startbefehl b{worte.front(), {worte.begin() + 1, worte.end()}};
        return b;
    }
    return Startbefehl{pfad, {datei}};
}

}  // namespace explorer
