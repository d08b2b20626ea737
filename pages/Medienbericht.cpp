#include "pages/Medienbericht.h"

#include <algorithm>

#include <QCoreApplication>
#include <QThreadPool>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "imaging/Bildpruefung.h"
#include "pages/Hintergrund.h"
#include "pages/Seitenbau.h"
#include "platform/Klangpruefung.h"

namespace seiten {

Medienbericht& medienbericht() { return seitenbau().Medien; }

void Medienbericht::Beginne(int16_t slot, const album::tSeite& record)
{
    Liste& liste = mOffen[slot] = {};
    liste.imAlbum = mAlbumoeffnungen > 0;
    const auto& seiten = album::kern().AlbumDaten.Seitenliste;
    for (size_t i = 1; i < seiten.size() && liste.position == 0; ++i)
        if (seiten[i].Slot == slot) {
            liste.position = i;
            liste.befund.seite = seiten[i].Seitenname;
        }
    const auto bild = [&](const std::string& pfad) {
        if (!pfad.empty() && !imaging::IstLesbaresBild(pfad))
            Unlesbar(slot, pfad);
    };
    if (!record.Hintergrundbild.empty())
        bild(HintergrundPfad(record.Hintergrundbild));
    for (size_t i = 1; i < record.Panoramen.size(); ++i) {
        const auto& panorama = record.Panoramen[i];
        if (panorama.Frei != 0)
            continue;
        for (int32_t k = 0; k <= std::clamp<int32_t>(panorama.MaxBild, 0, album::kPanoramaBilder - 1); ++k) {
            bild(panorama.Panoramabilder[static_cast<size_t>(k)].BildURL);
            bild(panorama.Panoramabilder[static_cast<size_t>(k)].AltBild);
        }
    }
    if (!record.Seitenklang.empty())
        pruefeKlang(slot, record.Seitenklang);
}

void Medienbericht::pruefeKlang(int16_t slot, const std::string& datei)
{
    if (const std::optional<platform::Klangbefund> befund = platform::GemerkterKlang(datei)) {
        if (!befund->Spielt())
            Unlesbar(slot, datei);
        return;
    }
    // Judged on a worker: the list waits for it.
    Liste& liste = mOffen[slot];
    liste.klangOffen = true;
    liste.nummer = ++mNummern;
    QThreadPool::globalInstance()->start([this, slot, datei, nummer = liste.nummer] {
        const bool spielt = platform::IstSpielbarerKlang(datei);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [=, this] { klangGeprueft(slot, nummer, datei, spielt); }, Qt::QueuedConnection);
    });
}

void Medienbericht::klangGeprueft(int16_t slot, uint64_t nummer, const std::string& datei, bool spielt)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end() || it->second.nummer != nummer)
        return;
    if (!spielt)
        Unlesbar(slot, datei);
    it->second.klangOffen = false;
    if (it->second.fertig)
        Fertig(slot);
}

void Medienbericht::Unlesbar(int16_t slot, const std::string& datei)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end())
        return;
    auto& dateien = it->second.befund.dateien;
    if (std::find(dateien.begin(), dateien.end(), datei) == dateien.end())
        dateien.push_back(datei);
}

void Medienbericht::Fertig(int16_t slot)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end())
        return;
    if (it->second.klangOffen) {
        it->second.fertig = true;
        return;
    }
    Liste liste = std::move(it->second);
    mOffen.erase(it);
    // The pictures read on the workers come in in any order; the message names them by path.
    std::sort(liste.befund.dateien.begin(), liste.befund.dateien.end());
    if (!liste.imAlbum) {
        zeige({std::move(liste.befund)});
        return;
    }
    if (!liste.befund.dateien.empty())
        mAlbum.push_back(std::move(liste));
    albumFertig();
}

void Medienbericht::Verwirf(int16_t slot)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end())
        return;
    const bool imAlbum = it->second.imAlbum;
    mOffen.erase(it);
    if (imAlbum)
        albumFertig();
}

void Medienbericht::BeginneAlbum()
{
    ++mAlbumoeffnungen;
    mGenannt.clear();
}

void Medienbericht::EndeAlbum()
{
    mAlbumoeffnungen = std::max(mAlbumoeffnungen - 1, 0);
    albumFertig();
}

void Medienbericht::albumFertig()
{
    if (mAlbumoeffnungen > 0 || std::any_of(mOffen.begin(), mOffen.end(), [](const auto& e) { return e.second.imAlbum; }))
        return;
    // Taken out first: showing the message runs the event loop, where the next page may finish.
    std::vector<Liste> listen = std::move(mAlbum);
    mAlbum.clear();
    // The pages finish as their pictures come in; the message follows the album's order.
    std::stable_sort(listen.begin(), listen.end(), [](const Liste& a, const Liste& b) { return a.position < b.position; });
    std::vector<album::Seitenbefund> seiten;
    for (Liste& liste : listen)
        seiten.push_back(std::move(liste.befund));
    zeige(std::move(seiten));
}

void Medienbericht::zeige(std::vector<album::Seitenbefund> seiten)
{
    const auto& album = album::kern().AlbumDaten;
    if (const std::string datei = album.Albumpfad + album.Albumdatei; datei != mGenanntIn) {
        mGenannt.clear();
        mGenanntIn = datei;
    }
    bool etwas = false;
    for (auto& seite : seiten) {
        std::erase_if(seite.dateien, [this](const std::string& d) { return mGenannt.contains(d); });
        etwas = etwas || !seite.dateien.empty();
    }
    if (!etwas)
        return;
    for (const auto& seite : seiten)
        mGenannt.insert(seite.dateien.begin(), seite.dateien.end());
    album::ZeigeMeldung(album::BefundNachricht(seiten));
}

}  // namespace seiten
