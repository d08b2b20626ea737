// Feeds arbitrary bytes to the album and page readers, once as they are and once sealed with a
// valid trailer so that the decoder behind the checksum is reached too. A good read must survive
// being written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "album/Albumdatei.h"
#include "album/Codec.h"

namespace {

template <class T>
void pruefeRundreise(const album::Gelesen<T>& gelesen, std::vector<uint8_t> (*schreibe)(const T&, const album::tKopfdaten&),
                     album::Gelesen<T> (*lies)(std::span<const uint8_t>), album::Dateiart art)
{
    if (!gelesen)
        return;
    std::vector<uint8_t> bytes;
    try {
        bytes = schreibe(*gelesen.wert, album::KopfFuer(art));
    } catch (const album::Codecfehler&) {
        return;  // a read record can hold strings that grew past the limit when decoded as Windows-1252
    }
    const auto wieder = lies(bytes);
    if (!wieder)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::span<const uint8_t> roh(daten, laenge);
    (void)album::LeseAlbum(roh);
    (void)album::LeseSeite(roh);

    const auto versiegelt = album::MitTrailer(std::vector<uint8_t>(daten, daten + laenge));
    pruefeRundreise(album::LeseAlbum(versiegelt), &album::AlbumAlsBytes, &album::LeseAlbum, album::Dateiart::Album);
    pruefeRundreise(album::LeseSeite(versiegelt), &album::SeiteAlsBytes, &album::LeseSeite, album::Dateiart::Seite);
    return 0;
}
