/*
 * Keeps the list of recent albums and shortens paths for display. A change unpacks the fixed array
 * into a gap-free vector with `belegte`, edits that, and writes it back with `schreibe`, so gaps
 * close whenever a list is written. Paths are compared through `ohneRandleer` but stored as given.
 * Whether a path still exists is asked of the caller's function.
 */
#include "app/shell/LetzteDateien.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace shell {

namespace {

std::string ohneRandleer(const std::string& text)
{
    const auto anfang = text.find_first_not_of(' ');
    // Without this test an empty or all-blank text would make `substr` throw. Only blanks are
    // trimmed; tabs stay.
    if (anfang == std::string::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

// The values in order, without the free positions.
std::vector<std::string> belegte(const Dateiliste& werte)
{
    std::vector<std::string> liste;
    for (int i = 1; i <= kLetzteDateienMax; ++i)
        if (!werte[static_cast<size_t>(i)].empty())
            liste.push_back(werte[static_cast<size_t>(i)]);
    return liste;
}

void schreibe(Dateiliste& werte, const std::vector<std::string>& liste)
{
    // Writes all ten positions, so old values behind a shorter list are cleared: three paths fill
    // 1 to 3, and 4 to 10 become "".
    for (int i = 1; i <= kLetzteDateienMax; ++i)
        werte[static_cast<size_t>(i)] = static_cast<size_t>(i) <= liste.size() ? liste[static_cast<size_t>(i - 1)] : std::string();
}

}  // namespace

std::string KuerzePfad(const std::string& pfad)
{
    // Characters, not bytes: an umlaut is one character of two bytes, and a cut through it would
    // leave half a character.
    std::vector<size_t> anfaenge;
    // Notes where each character starts. In UTF-8 the bytes that continue a character have 10 as
    // their top two bits, which the mask 0xC0 picks out.
    for (size_t i = 0; i < pfad.size(); ++i)
        if ((static_cast<unsigned char>(pfad[i]) & 0xC0) != 0x80)
            anfaenge.push_back(i);
    // The short form has 3 + 3 + 34 = 40 characters, so shortening helps from 41 on. Of 50
    // characters, those at indexes 3 to 15 are dropped and the tail starts at index 16.
    if (anfaenge.size() < 41)
        return pfad;
    return pfad.substr(0, anfaenge[3]) + "..." + pfad.substr(anfaenge[anfaenge.size() - 34]);
}

void EntferneVerschwundene(Dateiliste& werte, const Existenz& existiert)
{
    auto liste = belegte(werte);
    std::erase_if(liste, [&](const std::string& p) { return !existiert(p); });
    schreibe(werte, liste);
}

void SpeicherLetzteDatei(Dateiliste& werte, const std::string& pfad, const Existenz& existiert)
{
    std::string klein = pfad;
    // The lambda takes `unsigned char` because `tolower` is undefined for negative values, which
    // the bytes of an umlaut can be. The search covers the whole path, folder names included.
    std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
    if (klein.find("album.vor") != std::string::npos)
        return;  // the standard template and templates like it are no albums of the user's
    // Runs before the insertion, so vanished albums do not push an existing one out of the ten.
    // The new path itself is not tested.
    EntferneVerschwundene(werte, existiert);
    auto liste = belegte(werte);
    const std::string gesucht = ohneRandleer(pfad);
    const auto alt = std::find_if(liste.begin(), liste.end(), [&](const std::string& p) { return ohneRandleer(p) == gesucht; });
    if (alt != liste.end())
        liste.erase(alt);
    liste.insert(liste.begin(), pfad);
    // Ten old values and a new one make eleven, and the oldest goes. Saving C in A, B, C gives C,
    // A, B and drops nothing.
    if (liste.size() > static_cast<size_t>(kLetzteDateienMax))
        liste.resize(kLetzteDateienMax);
    schreibe(werte, liste);
}

void BenenneLetzteDateiUm(Dateiliste& werte, const std::string& alt, const std::string& neu)
{
    const std::string gesuchtAlt = ohneRandleer(alt);
    const std::string gesuchtNeu = ohneRandleer(neu);
    std::vector<std::string> liste;
    bool gefunden = false;
    for (const std::string& p : belegte(werte)) {
        // The first match is renamed in place, and other entries already naming `neu` are left out
        // so that it is not listed twice. Renaming A to C in A, B, C gives C, B.
        if (!gefunden && ohneRandleer(p) == gesuchtAlt) {
            gefunden = true;
            liste.push_back(neu);
        } else if (ohneRandleer(p) != gesuchtNeu) {
            liste.push_back(p);
        }
    }
    // Without a match the array stays untouched, even if entries equal to `neu` were left out of
    // `liste` above.
    if (gefunden)
        schreibe(werte, liste);
}

}  // namespace shell
