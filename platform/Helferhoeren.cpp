/*
 * Takes one step of listening to a helper: check the limits, wait briefly, read once and pass the
 * bytes on. The caller repeats it while it returns Weiter, keeping `zuletzt` between calls.
 */
#include "platform/Helferhoeren.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>

namespace platform {

Hoerschritt HoereHelfer(int fd, Helferausgabe& ausgabe, Eigenzeit& zeit, Eigenzeit::Uhr::duration gesamt,
                        Eigenzeit::Uhr::duration stille, Eigenzeit::Uhr::duration& zuletzt,
                        const std::function<bool()>& weiter)
{
    using Uhr = Eigenzeit::Uhr;
    const Uhr::duration jetzt = zeit.Jetzt();
    if (jetzt >= gesamt || jetzt - zuletzt >= stille || zeit.Angehalten() >= kHoechstensAngehalten)
        return Hoerschritt::Grenze;
    if (weiter && !weiter())
        return Hoerschritt::Toeten;
    // The helper's own time runs no faster than the clock: it cannot pass a bound meanwhile.
    const Uhr::duration bis = std::min({gesamt - jetzt, zuletzt + stille - jetzt, Uhr::duration(std::chrono::milliseconds(100))});
    pollfd p{fd, POLLIN, 0};
    // Rounded up, since 0.4 ms cut to 0 would make the caller spin until the limit.
    const int bereit = ::poll(&p, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(bis).count()));
    if (bereit < 0 && errno != EINTR)
        return Hoerschritt::Toeten;
    // After a timeout or a signal, the next call checks the limits again.
    if (bereit <= 0)
        return Hoerschritt::Weiter;
    const std::span<uint8_t> ziel = ausgabe.Lesepuffer();
    const ssize_t n = ::read(fd, ziel.data(), ziel.size());
    if (n < 0 && errno == EINTR)
        return Hoerschritt::Weiter;
    // `Lesepuffer` is never empty, so 0 means the end of the output; read errors count as the end
    // too.
    if (n <= 0)
        return Hoerschritt::Geendet;
    ausgabe.Gelesen(static_cast<size_t>(n));
    zuletzt = zeit.Jetzt();
    return ausgabe.ZeileZuLang() ? Hoerschritt::Toeten : Hoerschritt::Weiter;
}

}  // namespace platform
