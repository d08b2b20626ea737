#include "support/Nachlass.h"

#include <atomic>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "album/Nebenlauf.h"
#include "platform/Fensterpost.h"
#include "support/WarteBis.h"

namespace testhilfe {

namespace {

std::atomic<int> gOffenePosten{0};

// Goes with the call it was posted with, once that has run (or was dropped with the program's end).
struct Postmarke {
    Postmarke() { ++gOffenePosten; }
    ~Postmarke() { --gOffenePosten; }
    Postmarke(const Postmarke&) = delete;
    Postmarke& operator=(const Postmarke&) = delete;
};

bool nichtsOffen() { return gOffenePosten.load() == 0 && album::LaufendeArbeiten() == 0; }

}  // namespace

void ZaehleFensterpost()
{
    platform::Fensterpost post = platform::SetzeFensterpost({});
    if (post.poste)
        post.poste = [weiter = std::move(post.poste)](platform::Fensterauftrag auftrag) {
            weiter([auftrag = std::move(auftrag), marke = std::make_shared<Postmarke>()] { auftrag(); });
        };
    platform::SetzeFensterpost(std::move(post));
}

void RaeumeNachlassAuf()
{
    // Without a program's post the calls wait in the core's queue: those run here are counted.
    const size_t inDerSchlange = platform::ArbeiteFensterpostAb();
    const int posten = gOffenePosten.load() + static_cast<int>(inDerSchlange);
    const int arbeiten = album::LaufendeArbeiten();
    if (posten == 0 && arbeiten == 0)
        return;
    ADD_FAILURE() << "the test ended with " << posten << " calls posted to the window's thread not yet run and "
                  << arbeiten << " jobs not yet ended: a test waits for what it started; they run now";
    if (!WarteBis(nichtsOffen))
        ADD_FAILURE() << gOffenePosten.load() << " calls posted and " << album::LaufendeArbeiten()
                      << " jobs were still there after the wait";
}

}  // namespace testhilfe
