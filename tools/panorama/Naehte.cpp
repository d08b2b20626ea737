#include "tools/panorama/Naehte.h"

#include "album/Albumladeumgebung.h"

namespace panowerk {

std::vector<platform::Pixelrechteck> LegeNahtknoepfe(const Panoramamacher& m, int32_t boxHoehe)
{
    std::vector<platform::Pixelrechteck> knoepfe;
    int32_t g = 0;
    try {
        g = std::stoi(m.txtSmoth);
    } catch (...) {
        g = 0;
    }
    int64_t s = 0;
    for (const tPanoQuelle& q : m.Quelle) {
        s += q.NahtX;
        knoepfe.push_back({static_cast<int32_t>(s - g - 10), 10, 20, boxHoehe - 20});
    }
    return knoepfe;
}

std::unique_ptr<Nahteditor> OeffneNaht(const Panoramamacher& m, int32_t i, std::string& fehlt)
{
    const int32_t n = static_cast<int32_t>(m.ListBilder.size());
    if (i < 0 || i >= n || static_cast<int32_t>(m.Quelle.size()) != n)
        return nullptr;
    const int32_t rechts = i >= n - 1 ? 0 : i + 1;
    auto a = std::make_unique<imaging::cDIBSection>();
    auto b = std::make_unique<imaging::cDIBSection>();
    // The two working copies, read away from the window's thread; a read the user stopped opens
    // nothing and names no file.
    std::string unlesbar;
    if (!album::LiesNebenher([&](const platform::Ladeumgebung&, album::Fortgang&) {
            for (const auto& [bild, index] : {std::pair{a.get(), i}, std::pair{b.get(), rechts}}) {
                const std::string pfad = m.GetTempFile(m.ListBilder[static_cast<size_t>(index)], 0);
                if (!m.LadeBild(*bild, pfad) || !bild->m_lPtr()) {
                    unlesbar = pfad;
                    return;
                }
            }
        }))
        return nullptr;
    if (!unlesbar.empty()) {
        fehlt = unlesbar;
        return nullptr;
    }
    const tPanoQuelle& q = m.Quelle[static_cast<size_t>(i)];
    return std::make_unique<Nahteditor>(std::move(a), std::move(b), q.NahtX, q.VersatzY);
}

Laufbericht UebernimmNaht(Panoramamacher& m, int32_t i, const Nahtwahl& wahl)
{
    if (m.Laeuft())
        return {Laufbericht::Ergebnis::Laeuft, {}, {}, {}};
    tPanoQuelle& q = m.Quelle.at(static_cast<size_t>(i));
    q.NahtX = wahl.NahtNeuX;
    q.Reserve1 = 0;
    q.VersatzY = wahl.NahtNeuY;
    return m.PanoramaZusammensetzen(false);
}

}  // namespace panowerk
