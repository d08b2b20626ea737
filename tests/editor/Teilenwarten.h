#pragma once
// The picture splitting, which works beside the window, waited for as a test does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/WarteBis.h"
#include "tools/editor/Bildteilen.h"

namespace editortest {

// What `editor::TeileBilder` gave once its work has ended.
inline album::Ergebnis<bool> TeileUndWarte(const std::vector<std::string>& bilder, int32_t quer, int32_t hoch,
                                           int32_t reihenfolge)
{
    auto ende = std::make_shared<std::optional<album::Ergebnis<bool>>>();
    editor::TeileBilder(bilder, quer, hoch, reihenfolge, [ende](album::Ergebnis<bool> e) { *ende = std::move(e); });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ende->has_value(); }));
    return ende->value_or(album::Ergebnis<bool>{});
}

}  // namespace editortest
