// The OpenEXR reading of the picture helper (`imaging/ExrLeser.h`): our walk of the headers
// against OpenEXR's own reading of them (a picture of another size is a finding: the helper's
// memory is counted by ours), then the reading of what declares a small picture whose chunks the
// walk found in their places.
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfMultiPartInputFile.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

#include "fuzz/Speicherleser.h"
#include "imaging/ExrDatei.h"
#include "imaging/ExrLeser.h"

namespace {

class Speicher : public Imf::IStream {
public:
    Speicher(const uint8_t* daten, size_t groesse) : Imf::IStream("fuzz"), mDaten(daten), mGroesse(groesse) {}
    bool read(char c[], int n) override
    {
        if (n < 0 || mStelle > mGroesse || size_t(n) > mGroesse - mStelle)
            throw std::exception();
        std::memcpy(c, mDaten + mStelle, size_t(n));
        mStelle += size_t(n);
        return mStelle < mGroesse;
    }
    uint64_t tellg() override { return mStelle; }
    void seekg(uint64_t stelle) override { mStelle = stelle; }

private:
    const uint8_t* mDaten;
    size_t mGroesse;
    uint64_t mStelle = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const imaging::Kopfleser lies = fuzzhilfe::Speicherleser(daten, groesse);
    const auto kopf = imaging::LiesExrKopf(lies, groesse);
    if (!kopf)
        return 0;
    try {
        Speicher speicher(daten, groesse);
        const Imf::MultiPartInputFile datei(speicher, 0, false);
        const Imath::Box2i fenster = datei.header(0).dataWindow();
        if (int64_t{fenster.max.x} - fenster.min.x + 1 != kopf->groesse.breite ||
            int64_t{fenster.max.y} - fenster.min.y + 1 != kopf->groesse.hoehe)
            __builtin_trap();
    } catch (const std::exception&) {
        return 0;
    }
    if (!imaging::ExrDatenDa(lies, groesse) || int64_t{kopf->groesse.breite} * kopf->groesse.hoehe > (int64_t{1} << 20) ||
        kopf->chunkBytes > (uint64_t{64} << 20))
        return 0;
    (void)imaging::DekodiereExr(lies, groesse, *kopf);
    return 0;
}
