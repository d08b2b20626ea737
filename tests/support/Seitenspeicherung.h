#pragma once
// A test's way to the save of a slot's page (`seitenfenster::SpeicherDieseForm`) and to the change
// of all pages, which hand their copies out and go on in a continuation: started, and waited for to
// their end (`WarteBis`).

#include <cstdint>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "pages/seitenfenster/Alleseiten.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "support/WarteBis.h"

namespace testhilfe {

// Saves the page of `slot` without a question; how it ended.
inline seitenfenster::Speicherausgang SpeichereSeiteZuEnde(int16_t slot)
{
    std::optional<seitenfenster::Speicherausgang> ende;
    seitenfenster::SpeicherDieseForm(slot, "", "", false, false,
                                     [&ende](seitenfenster::Speicherausgang a, album::Seitenablage) { ende = a; });
    EXPECT_TRUE(WarteBis([&] { return ende.has_value(); })) << "the page's save did not end";
    return ende.value_or(seitenfenster::Speicherausgang::Fehlgeschlagen);
}

// `seitenfenster::AendereAlleSeiten`, to its end; whether every closed page was saved.
inline bool AendereAlleSeitenZuEnde(const std::function<void(album::tSeite&)>& aendere)
{
    std::optional<bool> ende;
    seitenfenster::AendereAlleSeiten(aendere, [&ende](bool allesGespeichert) { ende = allesGespeichert; });
    EXPECT_TRUE(WarteBis([&] { return ende.has_value(); })) << "the change of all pages did not end";
    return ende.value_or(false);
}

}  // namespace testhilfe
