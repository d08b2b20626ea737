// brisora-oggwerk ZIEL: encodes the sound on its standard input (anything libsndfile reads) as Ogg
// Vorbis into ZIEL, at most `kOggGrenzeSekunden` of it. Answers "p PROZENT" lines as it goes, then
// "ogg", or "fehler" and the library's words.

#include "platform/Hilfsprozess.h"
#include "platform/Oggklang.h"

int main(int argc, char** argv)
{
    namespace hilfe = platform::hilfsprozess;
    if (argc != 2)
        return 2;
    // Encoding runs at tens of times the sound's speed: twenty minutes of it take well under one.
    hilfe::Beginne(uint64_t{1} << 30, std::chrono::minutes(3));
    hilfe::Antworte("p 0");
    int zuletzt = -1;
    const auto fehler = platform::WavAlsOgg(
        "/proc/self/fd/0", argv[1],
        [&](int prozent) {
            if (prozent != zuletzt)
                hilfe::Antworte("p " + std::to_string(prozent));
            zuletzt = prozent;
            return true;
        },
        platform::kOggGrenzeSekunden);
    hilfe::Antworte(fehler ? "fehler " + *fehler : "ogg");
    return 0;
}
