#include "export/Exportbestand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "export/SeitenHtml.h"
#include "platform/Ordnerweg.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace webexport {

namespace fs = std::filesystem;

namespace {

// The header of the record; the first version's lines had no field for the way a file was made.
constexpr std::string_view kKopf = "Brisora Webalbum-Dateien 2";
constexpr std::string_view kKopfErste = "Brisora Webalbum-Dateien 1";
constexpr uint64_t kHoechstens = uint64_t{16} << 20;  // far more than any album's list of files

// A field with its tabs, line ends and backslashes escaped.
std::string feld(std::string_view text)
{
    std::string aus;
    for (const char c : text) {
        switch (c) {
        case '\\': aus += "\\\\"; break;
        case '\t': aus += "\\t"; break;
        case '\n': aus += "\\n"; break;
        case '\r': aus += "\\r"; break;
        default: aus += c;
        }
    }
    return aus;
}

std::optional<std::string> entschluesselt(std::string_view text)
{
    std::string aus;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            aus += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': aus += '\\'; break;
        case 't': aus += '\t'; break;
        case 'n': aus += '\n'; break;
        case 'r': aus += '\r'; break;
        default: return std::nullopt;
        }
    }
    return aus;
}

template <class Zahl>
std::optional<Zahl> zahl(std::string_view text)
{
    Zahl wert{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || text.empty())
        return std::nullopt;
    return wert;
}

// A name of a file in the folder: relative, never leaving it, never the record itself.
bool imOrdner(std::string_view datei)
{
    if (datei.empty() || datei.front() == '/' || datei.find('\0') != std::string_view::npos || datei == Exportbestand::kDatei)
        return false;
    for (size_t anfang = 0; anfang <= datei.size();) {
        const size_t ende = std::min(datei.find('/', anfang), datei.size());
        const std::string_view teil = datei.substr(anfang, ende - anfang);
        if (teil.empty() || teil == "." || teil == "..")
            return false;
        anfang = ende + 1;
    }
    return true;
}

// Whether `name` is one the copier gives a file it places as `wunsch`: that name, or the name
// with "_2", "_3", … before its ending.
bool nameFuer(std::string_view name, const std::string& wunsch)
{
    if (name == wunsch)
        return true;
    const std::string stamm = platform::OhneEndung(wunsch);
    const std::string_view endung = std::string_view(wunsch).substr(stamm.size());
    if (name.size() <= stamm.size() + 1 + endung.size() || !name.starts_with(stamm) || name[stamm.size()] != '_'
        || !name.ends_with(endung))
        return false;
    const std::string_view nummer = name.substr(stamm.size() + 1, name.size() - stamm.size() - 1 - endung.size());
    const auto n = zahl<uint64_t>(nummer);
    return n && *n >= 2 && nummer.front() != '0';
}

struct Stand {
    uint64_t groesse = 0;
    int64_t zeit = 0;
};

int64_t zeitVon(const struct stat& info)
{
    return int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
}

// The size and modification time of a regular file (not of a link in its place).
std::optional<Stand> stand(const std::string& pfad)
{
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Stand{static_cast<uint64_t>(info.st_size), zeitVon(info)};
}

}  // namespace

std::vector<Bestandseintrag> LiesBestand(std::string_view text)
{
    std::vector<Bestandseintrag> eintraege;
    size_t zeile = 0;
    size_t anzahl = 6;  // fields a line
    for (size_t anfang = 0; anfang < text.size(); ++zeile) {
        const size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string_view z = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile == 0) {
            if (z == kKopfErste)
                anzahl = 5;
            else if (z != kKopf)
                return {};
            continue;
        }
        std::vector<std::string_view> felder;
        for (size_t a = 0; a <= z.size();) {
            const size_t e = std::min(z.find('\t', a), z.size());
            felder.push_back(z.substr(a, e - a));
            a = e + 1;
        }
        if (felder.size() != anzahl)
            return {};
        auto datei = entschluesselt(felder[0]);
        auto seite = entschluesselt(felder[1]);
        const auto groesse = zahl<uint64_t>(felder[2]);
        const auto zeit = zahl<int64_t>(felder[3]);
        auto quelle = entschluesselt(felder[4]);
        auto machart = anzahl > 5 ? entschluesselt(felder[5]) : std::optional<std::string>(std::string());
        if (!datei || !seite || !groesse || !zeit || !quelle || !machart || !imOrdner(*datei))
            return {};
        eintraege.push_back({std::move(*datei), std::move(*seite), *groesse, *zeit, std::move(*quelle), std::move(*machart)});
    }
    return zeile == 0 ? std::vector<Bestandseintrag>{} : eintraege;
}

std::string BestandText(const std::vector<Bestandseintrag>& eintraege)
{
    std::string text = std::string(kKopf) + "\n";
    for (const auto& e : eintraege)
        text += feld(e.datei) + "\t" + feld(e.seite) + "\t" + std::to_string(e.groesse) + "\t" + std::to_string(e.zeit)
                + "\t" + feld(e.quelle) + "\t" + feld(e.machart) + "\n";
    return text;
}

Exportbestand::Exportbestand(const std::string& ordner)
    : mOrdner(Seitenordner(platform::MitTrenner(ordner) + kDatei)), mBezug(mOrdner)
{
    struct stat info {};
    if (::stat(mOrdner.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        mOrdnerStand = std::make_pair(info.st_dev, info.st_ino);
    if (const auto bytes = platform::LeseDatei(mOrdner + kDatei, nullptr, kHoechstens))
        mAlt = LiesBestand(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    for (size_t i = 0; i < mAlt.size(); ++i) {
        const auto& e = mAlt[i];
        mAltDatei.emplace(e.datei, i);
        if (!e.quelle.empty() && e.datei.find('/') == std::string::npos)
            mAltKopien[e.quelle].push_back(i);
    }
}

std::optional<std::string> Exportbestand::relativ(const std::string& pfad) const
{
    // A file the run names directly in the folder, as it names every page and picture: while the
    // folder is the very one the record was made for, only the file itself could lead elsewhere,
    // a link in its place. So two looks at the disk answer, not one for every folder on the way.
    if (mOrdnerStand && pfad.size() > mOrdner.size() && pfad.starts_with(mOrdner)) {
        const std::string name = pfad.substr(mOrdner.size());
        struct stat ordner {}, datei {};
        if (name.find('/') == std::string::npos && imOrdner(name) && ::stat(mOrdner.c_str(), &ordner) == 0
            && std::make_pair(ordner.st_dev, ordner.st_ino) == *mOrdnerStand
            && (::lstat(pfad.c_str(), &datei) == 0 ? !S_ISLNK(datei.st_mode) : errno == ENOENT))
            return name;
    }
    auto name = mBezug.Relativ(pfad);
    if (name && !imOrdner(*name))
        return std::nullopt;
    return name;
}

bool Exportbestand::eigen(const std::string& datei, bool weggeprueft) const
{
    const auto eintrag = mAltDatei.find(datei);
    if (eintrag == mAltDatei.end())
        return false;
    const auto jetzt = stand(mOrdner + datei);
    const auto& e = mAlt[eintrag->second];
    // Looked at on disk last, for a file that is there as it was: no link on its way leads out.
    return jetzt && jetzt->groesse == e.groesse && jetzt->zeit == e.zeit
           && (weggeprueft || relativ(mOrdner + datei) == datei);
}

bool Exportbestand::Eigen(const std::string& pfad) const
{
    const auto name = relativ(pfad);
    return name && eigen(*name);
}

bool Exportbestand::GleichGemacht(const std::string& pfad, const std::string& machart) const
{
    if (machart.empty())
        return false;
    // The way to the file is looked at once, after its entry was found, not again for `eigen`.
    const auto name = relativ(pfad);
    const auto eintrag = name ? mAltDatei.find(*name) : mAltDatei.end();
    return eintrag != mAltDatei.end() && mAlt[eintrag->second].machart == machart && eigen(*name, true);
}

std::optional<std::string> Exportbestand::EigeneKopie(const std::string& quelle, const std::string& wunschname,
                                                      const std::string& ordner) const
{
    const auto kopien = mAltKopien.find(quelle);
    if (quelle.empty() || kopien == mAltKopien.end() || Seitenordner(platform::MitTrenner(ordner) + kDatei) != mOrdner)
        return std::nullopt;
    for (const size_t i : kopien->second) {
        const std::string& datei = mAlt[i].datei;
        if (!nameFuer(datei, wunschname) || mNeuDateien.count(datei) != 0)
            continue;
        // One the user made read-only since is left as it is, like one changed.
        const std::string pfad = mOrdner + datei;
        std::error_code fehler;
        if ((eigen(datei) && !platform::PruefeSchreibziel(pfad))
            || fs::symlink_status(pfad, fehler).type() == fs::file_type::not_found)
            return datei;
    }
    return std::nullopt;
}

void Exportbestand::Platziert(const std::string& pfad, const std::string& quelle, const std::string& machart)
{
    const auto name = relativ(pfad);
    if (!name || !mNeuJeSeite.emplace(*name, mSeite).second)
        return;
    mNeuDateien.insert(*name);
    mNeu.push_back({*name, mSeite, 0, 0, quelle, machart});
}

std::optional<platform::DateiFehler> Exportbestand::Schliesse(bool vollstaendig, const std::vector<std::string>& behalten)
{
    const std::unordered_set<std::string> seiten(behalten.begin(), behalten.end());
    std::vector<Bestandseintrag> bleiben;
    std::unordered_set<std::string> bleibend;
    for (const auto& e : mAlt) {
        const bool behaltenerSeite = !e.seite.empty() && seiten.count(e.seite) != 0;
        if ((behaltenerSeite || !vollstaendig) && stand(mOrdner + e.datei)) {
            bleiben.push_back(e);
            bleibend.insert(e.datei);
        }
    }
    if (vollstaendig) {
        std::set<std::string> weg;
        for (const auto& e : mAlt)
            if (mNeuDateien.count(e.datei) == 0 && bleibend.count(e.datei) == 0 && eigen(e.datei))
                weg.insert(e.datei);
        // Looked at and removed through the descriptors of the folder and its sub-folders, so a
        // link swapped in on the way meanwhile leads nowhere out of the folder. A file the user
        // may not write (made read-only since) is kept like one changed.
        for (const auto& datei : weg) {
            const Bestandseintrag& e = mAlt[mAltDatei.at(datei)];
            const auto wieHinterlassen = [&](const struct stat& jetzt) -> std::optional<platform::DateiFehler> {
                if (!S_ISREG(jetzt.st_mode) || static_cast<uint64_t>(jetzt.st_size) != e.groesse || zeitVon(jetzt) != e.zeit)
                    return platform::DateiFehler{"", EAGAIN};
                if (jetzt.st_uid != ::geteuid() || (jetzt.st_mode & S_IWUSR) == 0)
                    return platform::DateiFehler{"", EACCES};
                return std::nullopt;
            };
            (void)platform::EntferneImOrdner(mOrdner, datei, wieHinterlassen);
        }
    }
    // The files of this run as they are now; an earlier entry of the same file takes that too.
    std::vector<Bestandseintrag> eintraege;
    std::unordered_map<std::string, size_t> erste;  // the first entry of each file in `eintraege`
    const auto nimm = [&](Bestandseintrag e) {
        erste.emplace(e.datei, eintraege.size());
        eintraege.push_back(std::move(e));
    };
    for (auto e : mNeu) {
        const auto jetzt = stand(mOrdner + e.datei);
        if (!jetzt)
            continue;
        e.groesse = jetzt->groesse;
        e.zeit = jetzt->zeit;
        nimm(std::move(e));
    }
    for (auto e : bleiben) {
        if (const auto gleich = erste.find(e.datei); gleich != erste.end()) {
            const Bestandseintrag& n = eintraege[gleich->second];
            if (n.seite == e.seite)
                continue;
            e.groesse = n.groesse;
            e.zeit = n.zeit;
            e.machart = n.machart;
        }
        nimm(std::move(e));
    }
    const std::string text = BestandText(eintraege);
    return platform::SchreibeWennGeaendert(mOrdner + kDatei, platform::Bytes(text.begin(), text.end()));
}

}  // namespace webexport
