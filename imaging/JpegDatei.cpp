#include "imaging/JpegDatei.h"

#include <turbojpeg.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QCoreApplication>

#include "platform/Dateien.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Pfade.h"

namespace imaging {

namespace {

bool gStartfehler = false;

// Owns one TurboJPEG instance.
struct TjHandle {
    tjhandle h = nullptr;
    ~TjHandle()
    {
        if (h)
            tjDestroy(h);
    }
};

std::string programmname()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? std::string("brisora") : name.toStdString();
}

}  // namespace

void SimuliereJpegStartfehler(bool an)
{
    gStartfehler = an;
}

bool LoadJPG(cDIBSection& dib, const std::string& dateiname)
{
    if (platform::Endung(dateiname, 3) != "jpg" && platform::Endung(dateiname, 4) != "jpeg")
        return false;
    TjHandle tj{tjInitDecompress()};
    if (!tj.h)
        return false;
    const auto datei = platform::LeseDatei(dateiname);
    if (!datei || datei->empty())
        return false;
    int breite = 0, hoehe = 0, unterabtastung = 0, farbraum = 0;
    if (tjDecompressHeader3(tj.h, datei->data(), static_cast<unsigned long>(datei->size()), &breite, &hoehe,
                            &unterabtastung, &farbraum) != 0)
        return false;
    if (!dib.Create(breite, hoehe))
        return false;
    // Warnings (a truncated file among them) count as failure: only a whole picture is a success.
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING;
    return tjDecompress2(tj.h, datei->data(), static_cast<unsigned long>(datei->size()), dib.DIBSectionBitsPtr(),
                         breite, dib.BytesPerScanLine(), hoehe, TJPF_BGR, flags) == 0;
}

bool SaveJPG(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet)
{
    TjHandle tj{gStartfehler ? nullptr : tjInitCompress()};
    if (!tj.h)
        throw platform::Laufzeitfehler(26001, "Failed to initialise the IJL library: -1",
                                       programmname() + ".mIntelJPEGLibrary");
    if (!dib.hdc() || qualitaet < 1 || qualitaet > 100)
        return false;
    struct stat alt {};
    const bool warDa = ::stat(dateiname.c_str(), &alt) == 0;

    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    const int ergebnis = tjCompress2(tj.h, dib.DIBSectionBitsPtr(), dib.Width(), dib.BytesPerScanLine(), dib.Height(),
                                     TJPF_BGR, &jpeg, &laenge, TJSAMP_420, qualitaet, TJFLAG_BOTTOMUP);
    platform::Bytes inhalt;
    if (ergebnis == 0)
        inhalt.assign(jpeg, jpeg + laenge);
    tjFree(jpeg);
    if (ergebnis != 0 || platform::SchreibeAtomar(dateiname, inhalt))
        return false;
    if (warDa) {
        // The replaced file's times and mode go to the new file; failures here are not reported.
        const timespec zeiten[2] = {alt.st_atim, alt.st_mtim};
        (void)::utimensat(AT_FDCWD, dateiname.c_str(), zeiten, 0);
        (void)::chmod(dateiname.c_str(), alt.st_mode & 07777);
    }
    return true;
}

}  // namespace imaging
