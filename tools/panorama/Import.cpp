/*
 * Turns the maker's picture list into working files and size records, one picture after another. A
 * picture goes through three steps: read it and write the full-size copy, scale it to the working
 * height, save the small copy. A failure drops that picture and goes on with the next, while a
 * stop request ends the run between steps. Records and kept paths are appended together, so that
 * afterwards ListBilder and Quelle match index by index, which the seam code relies on.
 */
#include "tools/panorama/Import.h"

#include <filesystem>
#include <map>

#include "album/Kern.h"
#include "album/Protokoll.h"
#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"

namespace panowerk {
namespace {

constexpr int32_t kArbeitsHoehe = 200;

// Keeps the end of a path, where the file name stands, so that the status line stays short.
std::string Letzte20(const std::string& text)
{
    return text.size() > 20 ? text.substr(text.size() - 20) : text;
}

// The user stopped the import: the maker holds no list.
Importbericht abgebrochen(Importbericht& bericht)
{
    bericht.abgebrochen = true;
    return bericht;
}

}  // namespace

Importbericht BilderImportieren(Panoramamacher& m, const platform::Ladeumgebung& umgebung, album::Fortgang* fortgang)
{
    Importbericht bericht;
    // Without a progress object the import cannot be stopped.
    const auto gestoppt = [fortgang] { return fortgang && fortgang->Angehalten(); };
    const int32_t n = static_cast<int32_t>(m.ListBilder.size());
    // Three steps per picture, so 4 pictures make 12. A picture dropped after reading counts one
    // of its three.
    if (fortgang)
        fortgang->gesamt = static_cast<uint64_t>(n) * 3;
    // Cleared before the empty-list return, so that an empty list leaves no records or names from
    // an earlier run.
    m.Quelle.clear();
    m.Arbeitsnamen.clear();
    if (n == 0)
        return bericht;
    m.lblStatus = album::Text("Import Bilder", "Importing pictures");
    m.ProgressBar1 = {0, 1000, 50};
    // The bar starts at 50 and shares the other 950 among three steps per picture. With 10
    // pictures, 31.67 - 1 = 30.67 rounds to 31, and 30 steps end at 50 + 930 = 980, below 1000.
    // With very many pictures the value would turn negative; it is held at 0.
    const int64_t schritt = std::max<int64_t>(0, platform::Runde32((950.0 / 3.0) / n - 1));
    std::error_code fehler;
    std::filesystem::create_directories(m.PanoTemp(), fehler);

    // Sources whose working files would collide get the list index added to their name.
    std::map<std::string, int32_t> vergeben;
    std::vector<std::string> behalten;
    for (int32_t i = 0; i < n; ++i) {
        const std::string quelle = m.ListBilder[static_cast<size_t>(i)];
        const std::string name = m.GetTempFile(quelle, 0);
        // If a/x.jpg at index 0 has taken the name, b/x.jpg at index 3 gets the prefix 3_. The
        // entry must be set before the name is asked for again below and before the two target
        // paths are formed.
        if (vergeben.count(name))
            m.Arbeitsnamen[quelle] = std::to_string(i) + "_";
        vergeben[m.GetTempFile(quelle, 0)] = i;

        // Each step shows its progress; stopped, the next one does not start.
        const auto schrittFertig = [&] {
            if (fortgang)
                ++fortgang->getan;
        };
        m.ProgressBar1.Setze(m.ProgressBar1.Value + schritt);
        m.lblStatus = album::Text("Lade:", "Loading:") + Letzte20(quelle);
        if (gestoppt())
            return abgebrochen(bericht);
        const std::string kopie = m.GetTempFile(quelle, 1), arbeitskopie = m.GetTempFile(quelle, 0);
        imaging::cDIBSection bild;
        bool gelesen = false;
        if (imaging::LoadJPG(bild, quelle)) {
            // Copying the file avoids a second lossy encoding. The copy call returns something
            // truthy on failure, hence the negation.
            gelesen = !platform::KopiereAtomar(quelle, kopie);
        } else {
            // A JPEG the JPEG reader refused goes to the general reading; the trace says so.
            const std::string klein = platform::KleinAscii(quelle);
            if (album::kern().Testmodus && (klein.ends_with(".jpg") || klein.ends_with(".jpeg")))
                album::SchreibeLog("FrmBildviewer - erzeugeThumbNail --> Fehler beim laden: " + quelle + "  " +
                                   album::Text("Die JPEG-Datei kann nicht gelesen werden.",
                                               "The JPEG file cannot be read."));
            bild.CreateFromPicture(imaging::LadeBildDatei(quelle, umgebung).bild);
            gelesen = bild.m_lPtr() && !gestoppt() && imaging::SaveJPG(bild, kopie, 95);
        }
        schrittFertig();
        // Asked before the result is judged: a stop during the general reading leaves gelesen
        // false, and the picture would otherwise be reported as unreadable.
        if (gestoppt())
            return abgebrochen(bericht);
        if (!gelesen || !bild.m_lPtr() || bild.Height() < 1 || bild.Width() < 1) {
            bericht.uebersprungen.push_back(quelle);
            // The source leaves the list, so its special name goes too. Its entry in vergeben
            // stays, and a later source of the same name still gets a prefix.
            m.Arbeitsnamen.erase(quelle);
            continue;
        }
        tPanoQuelle q;
        q.Quelldatei = quelle;
        q.BreiteOriginal = bild.Width();
        q.HoeheOriginal = bild.Height();
        m.ProgressBar1.Setze(m.ProgressBar1.Value + schritt);
        m.lblStatus = album::Text("Skalieren:", "Scaling:") + Letzte20(quelle);
        // Keeps the proportions: 3000 x 2000 gives 3000 * 200 / 2000 = 300. The product is formed
        // in 64 bits because a very wide picture could overflow 32. A very narrow one, such as 1 x
        // 1000, would round to 0 and is held at 1. The height is at least 1 after the check above.
        const int32_t w = std::max(1, platform::Runde32(double(int64_t{q.BreiteOriginal} * kArbeitsHoehe) /
                                                        q.HoeheOriginal));
        auto arbeit = std::make_shared<imaging::cDIBSection>();
        arbeit->Create(w, kArbeitsHoehe);
        bild.StretchPicture(arbeit->hdc(), 0, 0, w, kArbeitsHoehe, 0, 0, bild.Width(), bild.Height());
        bild.ClearUp();
        schrittFertig();
        if (gestoppt())
            return abgebrochen(bericht);
        q.BreiteArbeit = w;
        q.HoeheArbeit = kArbeitsHoehe;
        m.ProgressBar1.Setze(m.ProgressBar1.Value + schritt);
        m.lblStatus = album::Text("Speichern:", "Saving:") + Letzte20(arbeitskopie);
        const bool gespeichert = arbeit->m_lPtr() && imaging::SaveJPG(*arbeit, arbeitskopie, 95);
        schrittFertig();
        if (!gespeichert) {
            bericht.uebersprungen.push_back(quelle);
            m.Arbeitsnamen.erase(quelle);
            continue;
        }
        bericht.ZellenBreite = w;
        // Both values follow the last picture kept. A width of 300 gives a scroll step of 280;
        // narrow copies still get a step of 1.
        m.ScrollSchritt = std::max(1, w - 20);
        m.Quelle.push_back(q);
        behalten.push_back(quelle);
        bericht.arbeitskopien[quelle] = std::move(arbeit);
    }
    m.ListBilder = behalten;
    m.ProgressBar1.Value = 0;
    m.lblStatus = album::Text("Fertig", "Done");
    // Comparing neighbours is enough, since one difference anywhere shows up between two of them.
    // With no picture or one, gleicheGroesse stays true.
    for (size_t i = 1; i < m.Quelle.size(); ++i)
        if (m.Quelle[i].HoeheOriginal != m.Quelle[i - 1].HoeheOriginal ||
            m.Quelle[i].BreiteOriginal != m.Quelle[i - 1].BreiteOriginal) {
            bericht.gleicheGroesse = false;
            break;
        }
    return bericht;
}

std::string Meldungstext(const Importbericht& bericht)
{
    if (bericht.uebersprungen.empty())
        return {};
    std::string text = album::Text("Diese Bilder können nicht gelesen werden und bleiben draußen:",
                                   "These pictures cannot be read and are left out:");
    for (const std::string& p : bericht.uebersprungen)
        text += "\n" + p;
    return text;
}

}  // namespace panowerk
