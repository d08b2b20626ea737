#pragma once
// A photo's metadata as a camera leaves them, put into a JPEG with exiv2 for the tests of the tools
// that must carry them along, and read back from what a tool wrote.

#include <cstdint>
#include <string>
#include <vector>

namespace testhilfe {

// Puts into the picture file (a JPEG, or any other exiv2 writes): EXIF with camera make, date taken, exposure time, GPS latitude, the
// orientation and the pixel sizes of the file, and a thumbnail; an ICC profile; an IPTC caption; an
// XMP creator and the XMP orientation.
void SchreibeKamerametadaten(const std::string& jpegPfad, int ausrichtung);

struct Fotoangaben {
    std::string marke, aufnahme, belichtung, breitengrad;  // Make, DateTimeOriginal, ExposureTime, GPSLatitude
    int ausrichtung = 0, xmpAusrichtung = 0;               // 0: no tag
    int pixelBreite = 0, pixelHoehe = 0;                   // Exif.Photo.PixelX/YDimension
    int thumbBreite = 0, thumbHoehe = 0;                   // the decoded thumbnail's size, 0 without one
    int bildBreite = 0, bildHoehe = 0;                     // the file's own pixels
    bool icc = false;                                      // the profile put in by SchreibeKamerametadaten
    std::vector<uint8_t> profil;                           // the ICC profile's bytes, whatever it is
    std::string iptcTitel, xmpUrheber;
};
Fotoangaben LiesFotoangaben(const std::string& pfad);

}  // namespace testhilfe
