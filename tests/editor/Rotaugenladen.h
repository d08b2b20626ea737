#pragma once
// The red-eye tool's read of its picture and its saves, which run beside the window, waited for as a
// test does.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/WarteBis.h"
#include "tools/editor/RedEYe.h"

namespace editortest {

// What the model's `Lade` gave once the read has ended.
inline album::Ergebnis<bool> LadeRoteAugen(editor::RedEYe& m, const std::string& pfad)
{
    auto ende = std::make_shared<std::optional<album::Ergebnis<bool>>>();
    m.Lade(pfad, [ende](album::Ergebnis<bool> e) { *ende = std::move(e); });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ende->has_value(); }));
    return ende->value_or(album::Ergebnis<bool>{});
}

// What the model's "Speichern" (or, with `unter`, "Speichern unter ...") gave once its job has
// ended.
inline album::Ergebnis<bool> SpeichereRoteAugen(editor::RedEYe& m, bool unter = false)
{
    auto ende = std::make_shared<std::optional<album::Ergebnis<bool>>>();
    const auto danach = [ende](album::Ergebnis<bool> e) { *ende = std::move(e); };
    unter ? m.cmdSPeicher6nUnter_Click(danach) : m.cmdSpeichern_Click(danach);
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ende->has_value(); }));
    return ende->value_or(album::Ergebnis<bool>{});
}

}  // namespace editortest
