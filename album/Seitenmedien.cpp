#include "album/Seitenmedien.h"

#include <algorithm>
#include <type_traits>

#include "album/Elementtags.h"
#include "platform/Pfade.h"

namespace album {

namespace {

// `FuerJedesMedium` for a page record that may be read only (`Seite` const) or changed.
template <class Seite, class Tue> void jedesMedium(Seite& seite, const Tue& tue)
{
    // A frame's texture (a design's background, or any picture the user chose) is drawn with the
    // picture; the frame tag keeps it among its other fields.
    const auto textur = [&](auto& tag) {
        Rahmenangabe rahmen = LiesRahmentag(tag);
        if (rahmen.Textur.empty() || rahmen.Textur == "None")
            return;
        const std::string vorher = rahmen.Textur;
        tue(rahmen.Textur);
        if constexpr (!std::is_const_v<Seite>)
            if (rahmen.Textur != vorher)
                tag = SchreibeRahmentag(rahmen);
    };
    for (size_t i = 1; i < seite.Bilder.size(); ++i) {
        auto& bild = seite.Bilder[i];
        if (bild.Frei != 0)
            continue;
        tue(bild.Bilddatei);
        textur(bild.RahmenTag());
        // A picture the picture links to is shown in the full-window view (the picture index links
        // each thumbnail to its photo); page names and web addresses are no paths, and a link to
        // any other kind of file is not the album's to carry (a received album's link to a private
        // file must not have it copied into a folder the user passes on).
        if (bild.Link.starts_with('/') && platform::IstBilddateiname(bild.Link))
            tue(bild.Link);
    }
    // A panorama's pictures are the page's pictures too: a moved album folder must keep them.
    for (size_t i = 1; i < seite.Panoramen.size(); ++i) {
        auto& panorama = seite.Panoramen[i];
        if (panorama.Frei != 0)
            continue;
        const auto letztes = static_cast<size_t>(std::clamp<int16_t>(panorama.MaxBild, 0, kPanoramaBilder - 1));
        for (size_t k = 0; k <= letztes; ++k) {
            tue(panorama.Panoramabilder[k].BildURL);
            tue(panorama.Panoramabilder[k].AltBild);
        }
    }
    tue(seite.Seitenklang);
    if (seite.Hintergrundbild.find('/') != std::string::npos)
        tue(seite.Hintergrundbild);
    tue(seite.Navigation.BildZurueck);
    tue(seite.Navigation.BildInhalt);
    tue(seite.Navigation.BildVor);
    textur(seite.Navigation.Rahmen());  // the frame new pictures of the page get
}

}  // namespace

void FuerJedesMedium(tSeite& seite, const std::function<void(std::string& pfad)>& tue)
{
    jedesMedium(seite, tue);
}

void FuerJedesMedium(const tSeite& seite, const std::function<void(const std::string& pfad)>& tue)
{
    jedesMedium(seite, tue);
}

}  // namespace album
