#pragma once
// The wizard's album building to its end, as the window's thread takes its steps.

#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "app/wizard/Albumbau.h"
#include "support/WarteBis.h"

namespace testhilfe {

// Builds the album of `daten`; whether the whole album was built and written.
inline bool BaueAlbumGanz(const assistent::Uebergabe& daten, assistent::Baufortschritt fortschritt = {},
                          webexport::Generatordienste generator = {})
{
    std::optional<bool> fertig;
    assistent::BaueAlbum(daten, std::move(fortschritt), std::move(generator), [&fertig](bool f) { fertig = f; });
    EXPECT_TRUE(WarteBis([&] { return fertig.has_value(); }));
    return fertig.value_or(false);
}

}  // namespace testhilfe
