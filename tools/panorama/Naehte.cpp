/*
 * Places the seam buttons over the panorama, opens the editor for a chosen seam and writes the
 * editor's choice back. A seam belongs to the picture on its left, and its index is that picture's
 * index in Quelle and ListBilder. Opening reads the two working copies in a background job and
 * answers through the callback danach; accepting a choice changes the record and has the panorama
 * put together again.
 */
#include "tools/panorama/Naehte.h"

#include <memory>
#include <utility>

#include "album/Albumladeumgebung.h"
#include "album/Eingabe.h"

namespace panowerk {

std::vector<platform::Pixelrechteck> LegeNahtknoepfe(const Panoramamacher& m, int32_t boxHoehe)
{
    std::vector<platform::Pixelrechteck> knoepfe;
    const int32_t g = album::FeldGanzzahl(m.txtSmoth, Panoramamacher::kGlaettung).value_or(0);
    // A normal panorama has no seam after its last picture: a button there would lie on the last
    // real seam's button (its NahtX is 0) and open the last and the first picture instead.
    const size_t anzahl = m.Opt360 || m.Quelle.empty() ? m.Quelle.size() : m.Quelle.size() - 1;
    // Seam positions add up from the left. With NahtX 300 and 280 and a smoothing of 20, the
    // buttons start at 300 - 20 - 10 = 270 and 580 - 30 = 550; being 20 wide, they are centred on
    // 280 and 560.
    int64_t s = 0;
    for (size_t i = 0; i < anzahl; ++i) {
        const tPanoQuelle& q = m.Quelle[i];
        s += q.NahtX;
        knoepfe.push_back({static_cast<int32_t>(s - g - 10), 10, 20, boxHoehe - 20});
    }
    return knoepfe;
}

void OeffneNaht(const Panoramamacher& m, int32_t i,
                std::function<void(std::unique_ptr<Nahteditor> editor, const std::string& fehlt)> danach)
{
    const int32_t n = static_cast<int32_t>(m.ListBilder.size());
    // The lists differ in length while they do not describe the same import. The callback then
    // runs at once, with neither an editor nor a file name.
    if (i < 0 || i >= n || static_cast<int32_t>(m.Quelle.size()) != n) {
        danach(nullptr, {});
        return;
    }
    // The last picture is paired with the first, which closes the ring of a full panorama.
    const int32_t rechts = i >= n - 1 ? 0 : i + 1;
    struct Nahtpaar {
        std::unique_ptr<imaging::cDIBSection> a = std::make_unique<imaging::cDIBSection>();
        std::unique_ptr<imaging::cDIBSection> b = std::make_unique<imaging::cDIBSection>();
        std::string unlesbar;
    };
    // Shared by the reading job and the completion step, so the pictures live until both are done
    // with them.
    auto paar = std::make_shared<Nahtpaar>();
    const std::string links = m.GetTempFile(m.ListBilder[static_cast<size_t>(i)], 0);
    const std::string rechtsPfad = m.GetTempFile(m.ListBilder[static_cast<size_t>(rechts)], 0);
    // A copy, like the loader captured below: the job and its completion do not reach back into m.
    const tPanoQuelle q = m.Quelle[static_cast<size_t>(i)];
    // A read the user stopped opens nothing and names no file.
    album::LiesNebenher(
        [paar, links, rechtsPfad, lade = m.LadeBild](const platform::Ladeumgebung&, album::Fortgang&) {
            for (const auto& [bild, pfad] : {std::pair{paar->a.get(), links}, std::pair{paar->b.get(), rechtsPfad}})
                if (!lade(*bild, pfad) || !bild->m_lPtr()) {
                    paar->unlesbar = pfad;
                    return;
                }
        },
        [paar, q, danach = std::move(danach)](bool gelesen) {
            if (!gelesen) {
                danach(nullptr, {});
                return;
            }
            if (!paar->unlesbar.empty()) {
                danach(nullptr, paar->unlesbar);
                return;
            }
            danach(std::make_unique<Nahteditor>(std::move(paar->a), std::move(paar->b), q.NahtX, q.VersatzY), {});
        });
}

Laufbericht UebernimmNaht(Panoramamacher& m, int32_t i, const Nahtwahl& wahl)
{
    if (m.Laeuft())
        return {Laufbericht::Ergebnis::Laeuft, {}, {}, {}};
    // An index outside Quelle throws here, before anything is changed.
    tPanoQuelle& q = m.Quelle.at(static_cast<size_t>(i));
    q.NahtX = wahl.NahtNeuX;
    q.Reserve1 = 0;
    q.VersatzY = wahl.NahtNeuY;
    return m.PanoramaZusammensetzen(false);
}

}  // namespace panowerk
