#pragma once
// A test's way to a page's save, which hands its copies out and goes on in a continuation: these
// start it and wait for its end (`WarteBis`), the event loop running meanwhile.

#include <optional>

#include <gtest/gtest.h>

#include "album/Albumkopie.h"
#include "album/SeitenFenster.h"
#include "support/WarteBis.h"

namespace testhilfe {

// `album::LegeSeitenmedienAb` for the record `seite`, to its end.
inline album::Seitenablage LegeSeitenmedienAbZuEnde(album::tSeite& seite)
{
    std::optional<album::Seitenablage> ende;
    album::LegeSeitenmedienAb([&seite] { return &seite; }, [&ende](album::Seitenablage ablage) { ende = std::move(ablage); });
    EXPECT_TRUE(WarteBis([&] { return ende.has_value(); })) << "the page's copies did not end";
    return ende.value_or(album::Seitenablage{});
}

// The save of a page window (`ISeitenFenster::SpeicherDieseForm`), to its end.
inline album::Seitensicherung SichereFensterZuEnde(album::ISeitenFenster& fenster, bool speichernUnter, bool ohneFrage)
{
    std::optional<album::Seitensicherung> ende;
    fenster.SpeicherDieseForm(speichernUnter, ohneFrage, [&ende](album::Seitensicherung s) { ende = std::move(s); });
    EXPECT_TRUE(WarteBis([&] { return ende.has_value(); })) << "the page's save did not end";
    return ende.value_or(album::Seitensicherung{album::Speicherergebnis::Fehlgeschlagen, {}});
}

}  // namespace testhilfe
