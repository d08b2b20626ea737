/*
 * Checks the edge conventions of Pixelrechteck on one fixed rectangle: built from its edges, it is
 * tested against points and then against other rectangles for their overlap and common hull.
 */
#include "platform/Rechteck.h"

#include <optional>

#include <gtest/gtest.h>

using platform::Pixelrechteck;

TEST(Rechteck, KantenEnthaltenSchnittUndHuelle)
{
    const Pixelrechteck r = Pixelrechteck::AusKanten(10, 20, 50, 40);
    // The braces hold left, top, width and height, so the edges 10, 20, 50, 40 give 50 - 10 = 40
    // and 40 - 20 = 20.
    EXPECT_EQ(r, (Pixelrechteck{10, 20, 40, 20}));
    EXPECT_EQ(r.Right(), 50);
    EXPECT_EQ(r.Bottom(), 40);

    // Strictly inside: the edges themselves are outside.
    const struct { float x, y; bool drin; } punkte[] = {
        {30, 30, true}, {10.5f, 20.5f, true}, {10, 30, false}, {50, 30, false}, {30, 20, false}, {30, 40, false},
        {49.9f, 39.9f, true}, {5, 30, false},
    };
    for (const auto& p : punkte)
        EXPECT_EQ(r.Contains(p.x, p.y), p.drin) << p.x << "," << p.y;

    // Touching still counts as overlap: a shared edge at 50 yields a rectangle of zero width, and
    // only a gap, as from 50 to 51, yields nullopt. The hull spans that gap too.
    const struct { Pixelrechteck b; std::optional<Pixelrechteck> schnitt; Pixelrechteck huelle; } paare[] = {
        {Pixelrechteck::AusKanten(30, 0, 70, 30), Pixelrechteck::AusKanten(30, 20, 50, 30),
         Pixelrechteck::AusKanten(10, 0, 70, 40)},
        {Pixelrechteck::AusKanten(20, 25, 30, 35), Pixelrechteck::AusKanten(20, 25, 30, 35), r},  // inside
        {Pixelrechteck::AusKanten(50, 20, 60, 40), Pixelrechteck::AusKanten(50, 20, 50, 40),      // touching
         Pixelrechteck::AusKanten(10, 20, 60, 40)},
        {Pixelrechteck::AusKanten(51, 0, 60, 10), std::nullopt, Pixelrechteck::AusKanten(10, 0, 60, 40)},  // apart
    };
    for (const auto& p : paare) {
        EXPECT_EQ(r.Intersect(p.b), p.schnitt) << p.b.Left << "," << p.b.Top;
        // The overlap must not depend on which rectangle is asked.
        EXPECT_EQ(p.b.Intersect(r), p.schnitt) << p.b.Left << "," << p.b.Top;
        EXPECT_EQ(r.United(p.b), p.huelle) << p.b.Left << "," << p.b.Top;
    }
    // A turned-over rectangle (its right edge left of its left one) overlaps nothing.
    EXPECT_EQ(r.Intersect(Pixelrechteck::AusKanten(40, 25, 20, 35)), std::nullopt);
}
