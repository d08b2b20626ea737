/*
 * Feeds effect strings through album::LiesEffekttag and LeseEffekt, then hands the resulting
 * Effektwerte to SchreibeEffekt and compares kind, slider values and text. A second test passes
 * start values to LeseEffekt and looks at what an unrelated effect leaves of them. No album or
 * page is set up, since the calls work on plain values.
 */
#include "dialogs/bild/Effektwerte.h"

#include <gtest/gtest.h>

using namespace bilddialog;

namespace {

TEST(Effektwerte, LesenUndSchreiben)
{
    struct Fall {
        const char* effekt;
        Effektart art;
        // Left empty for kinds without sliders, which the default branch of the switch below
        // matches.
        std::vector<int> werte;  // the effect's own sliders in record order
        const char* geschrieben;
    } faelle[] = {
        {"", Effektart::Keine, {}, ""},
        {"Fog,1,2", Effektart::Keine, {}, ""},
        {"Lake,40,50,0,0,0", Effektart::Lake, {40, 50}, "Lake, 40, 50,0,0,0"},
        {"Lake, 200, 50,0,0,0", Effektart::Lake, {200, 50}, "Lake, 200, 50,0,0,0"},  // as written
        {"Lake,0,75", Effektart::Lake, {60, 75}, "Lake, 60, 75,0,0,0"},      // speed 0 stands for 60
        {"Lake,150,250", Effektart::Lake, {150, 100}, "Lake, 150, 100,0,0,0"},  // held in the ranges
        {"Lake,", Effektart::Lake, {60, 1}, "Lake, 60, 1,0,0,0"},            // missing fields read "None"
        {"Rain,-5,20,0,0,0", Effektart::Rain, {30, 20}, "Rain, 30, 20,0,0,0"},
        {"Snow,12.5,7", Effektart::Snow, {12, 7}, "Snow, 12, 7,0,0,0"},      // halves to even
        {"UnderWater,25,10,10,20,0,0,0", Effektart::UnderWater, {25, 10, 10, 20},
         "UnderWater, 25, 10, 10, 20,0,0,0"},
        // Both forms of the scrolling effect: without blanks and with one before each value.
        {"Pano,30,5,", Effektart::Pano, {30, 5}, "Pano, 30, 5,"},
        {"Pano, 30, 5,", Effektart::Pano, {30, 5}, "Pano, 30, 5,"},
        {"Pano,None,300,", Effektart::Pano, {30, 100}, "Pano, 30, 100,"},
        {"AnyGif,", Effektart::AnimatedGif, {}, "AnyGif,"},
    };
    for (const auto& f : faelle) {
        // Reading already corrects the numbers, so the text written back carries the corrected
        // ones: "Lake,150,250" gives 150 and 100, then "Lake, 150, 100,0,0,0".
        const Effektwerte w = LeseEffekt(album::LiesEffekttag(f.effekt));
        EXPECT_EQ(w.art, f.art) << f.effekt;
        std::vector<int> eigene;
        // Rain and Snow share one pair of fields, so the kind alone tells them apart.
        switch (w.art) {
        case Effektart::Lake: eigene = {w.lakeSpeed, w.lakeGrenze}; break;
        case Effektart::Rain:
        case Effektart::Snow: eigene = {w.rainSnowSpeed, w.rainSnowAnzahl}; break;
        case Effektart::UnderWater:
            eigene = {w.underwaterSpeedDelay, w.underwaterSpeedFrames, w.underwaterWavehigh, w.underwaterWaveWidth};
            break;
        case Effektart::Pano: eigene = {w.panoSpeedDelay, w.panoStartSpeed}; break;
        default: break;
        }
        EXPECT_EQ(eigene, f.werte) << f.effekt;
        EXPECT_EQ(SchreibeEffekt(w), f.geschrieben) << f.effekt;
    }
}

TEST(Effektwerte, AndereEffekteBehaltenIhreWerte)
{
    Effektwerte start;
    start.rainSnowAnzahl = 77;
    const Effektwerte w = LeseEffekt(album::LiesEffekttag("Lake,20,30"), start);
    EXPECT_EQ(w.rainSnowAnzahl, 77);
    // 10 is the untouched default of the structure; an unreadable delay in a Pano string gives 30
    // instead.
    EXPECT_EQ(w.panoSpeedDelay, 10);
}

}  // namespace
