// The section's clipboard copy, apart from the rest of the class: it is the one member that needs
// the GUI toolkit, and programs that only load, change and save sections (the codec commands in
// bench/) then start without it.
#include "imaging/cDIBSection.h"
#include "platform/Bilddateien.h"

namespace imaging {

cDIBSection::Ablage cDIBSection::CopyToClipboard(bool bAsDIB)
{
    if (bAsDIB)
        return Ablage::NurAlsBitmap;
    platform::HBitmap bitmap = platform::ErzeugeKompatibleBitmap(platform::Bildschirm(), Width(), Height());
    if (!bitmap || !mDC)
        return Ablage::Fehlgeschlagen;
    auto speicher = platform::ErzeugeKompatiblenDC(&platform::Bildschirm());
    speicher->Waehle(bitmap);
    PaintPicture(speicher.get(), 0, 0, -1, -1, 0, 0, platform::SRCCOPY);
    return platform::LegeInZwischenablage(*bitmap) ? Ablage::Abgelegt : Ablage::Fehlgeschlagen;
}

}  // namespace imaging
