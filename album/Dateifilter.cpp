#include "album/Dateifilter.h"

#include "platform/Text.h"

namespace album {

namespace {

std::vector<std::string> teile(std::string_view text, char trenner)
{
    std::vector<std::string> ergebnis;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t ende = text.find(trenner, start);
        const size_t bis = ende == std::string_view::npos ? text.size() : ende;
        ergebnis.emplace_back(text.substr(start, bis - start));
        if (ende == std::string_view::npos)
            break;
        start = ende + 1;
    }
    return ergebnis;
}

std::string grossAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

std::vector<Dateifilter> LeseFilter(std::string_view text)
{
    const auto stuecke = teile(text, '|');
    std::vector<Dateifilter> filter;
    for (size_t i = 0; i + 1 < stuecke.size(); i += 2) {
        Dateifilter f{stuecke[i], {}};
        for (auto& m : teile(stuecke[i + 1], ';')) {
            const auto getrimmt = platform::Trimme(m);
            if (!getrimmt.empty())
                f.muster.emplace_back(getrimmt);
        }
        if (!f.beschreibung.empty() && !f.muster.empty())
            filter.push_back(std::move(f));
    }
    return filter;
}

std::string QtFilter(const Dateifilter& filter)
{
    std::string beschreibung = filter.beschreibung;
    const size_t klammer = beschreibung.rfind(" (");
    if (klammer != std::string::npos && !beschreibung.empty() && beschreibung.back() == ')')
        beschreibung.erase(klammer);
    std::vector<std::string> alle;
    auto dazu = [&](const std::string& m) {
        for (const auto& da : alle)
            if (da == m)
                return;
        alle.push_back(m);
    };
    for (const auto& m : filter.muster)
        dazu(m == "*.*" ? "*" : platform::KleinAscii(m));
    for (const auto& m : filter.muster)
        dazu(m == "*.*" ? "*" : grossAscii(m));
    std::string ergebnis = beschreibung + " (";
    for (size_t i = 0; i < alle.size(); ++i)
        ergebnis += (i ? " " : "") + alle[i];
    return ergebnis + ")";
}

std::string QtFilter(const std::vector<Dateifilter>& filter)
{
    std::string ergebnis;
    for (size_t i = 0; i < filter.size(); ++i)
        ergebnis += (i ? ";;" : "") + QtFilter(filter[i]);
    return ergebnis;
}

FilterWahl FilterFuerArt(int16_t art)
{
    if (art >= 0 && art < 10)
        return {LeseFilter(kFilterDokumente), art == 0 ? 1 : art};
    if (art >= 11 && art <= 13)
        return {LeseFilter(kFilterBilder), art - 10};
    if (art == 14)
        return {LeseFilter(kFilterVorlagenexport), 1};
    return {LeseFilter("Alle Dateien (*.*)|*.*"), 1};
}

}  // namespace album
