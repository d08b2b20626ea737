#pragma once
// The wizard's album building started and waited for as a test waits: the event loop runs until
// the building ended.

#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "app/wizard/Albumbau.h"
#include "support/WarteBis.h"

namespace testhilfe {

// Whether the whole album was built and written.
inline bool BaueAlbumZuEnde(const assistent::Uebergabe& daten, const assistent::Baufortschritt& fortschritt = {},
                            webexport::Generatordienste generator = {})
{
    const auto gebaut = std::make_shared<std::optional<bool>>();
    assistent::BaueAlbum(daten, fortschritt, std::move(generator), [gebaut](bool g) { *gebaut = g; });
    EXPECT_TRUE(WarteBis([&] { return gebaut->has_value(); })) << "the album building never ended";
    return gebaut->value_or(false);
}

}  // namespace testhilfe
