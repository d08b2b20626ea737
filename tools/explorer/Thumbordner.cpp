#include "tools/explorer/Thumbordner.h"

#include "album/Albumladeumgebung.h"
#include "platform/Pfade.h"

namespace explorer {

Thumbordner::Thumbordner(std::string programmpfad, std::string ordner, Thumbbox box, int16_t zoomStufe)
    : mProgrammpfad(std::move(programmpfad)), mOrdner(std::move(ordner)), mBox(box), mZoomStufe(zoomStufe)
{
    mThumbOrdner = ThumbOrdnerFuer(mProgrammpfad, mOrdner);
}

bool Thumbordner::Einrichten()
{
    return SetzeThumbOrdner(mThumbOrdner);
}

std::string Thumbordner::QuellPfad(const std::string& name) const
{
    return platform::MitTrenner(mOrdner) + name;
}

std::string Thumbordner::ThumbPfad(const std::string& name) const
{
    return mThumbOrdner + "/" + getSpDatei(name, mZoomStufe) + ".jpg";
}

void Thumbordner::nimmAuf(const Thumbnail& t)
{
    if (t.ablage == Thumbnail::Ablage::OhneZeitstempel)
        mOhneZeitstempel = true;
}

std::unique_ptr<imaging::cDIBSection> Thumbordner::LadeBild(const std::string& name, bool erzeugen)
{
    if (auto frisch = LadeFrischesThumbnail(ThumbPfad(name), QuellPfad(name), mBox))
        return frisch;
    if (!erzeugen)
        return nullptr;
    Thumbnail t = erzeugeThumbNail(QuellPfad(name), ThumbPfad(name), mProgrammpfad, mBox, album::Ladeumgebung());
    nimmAuf(t);
    return std::move(t.bild);
}

void Thumbordner::Timer2(const std::vector<std::string>& namen)
{
    if (mThumbZaehler > namen.size() || mThumbZaehler == 0)
        mThumbZaehler = 1;
    if (namen.empty())
        return;
    const std::string& name = namen[mThumbZaehler - 1];
    if (!ThumbAktuell(ThumbPfad(name), QuellPfad(name), mBox))
        nimmAuf(erzeugeThumbNail(QuellPfad(name), ThumbPfad(name), mProgrammpfad, mBox, album::Ladeumgebung()));
    ++mThumbZaehler;
}

}  // namespace explorer
