#pragma once
// The system locales a number test runs under, and a guard that sets one for the process (the C
// library's, which printf and strtod follow) and gives the one before back at its end. A program
// with windows takes Qt's default locale from the system's: a test of one sets that as well.

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "album/Kern.h"

namespace testhilfe {

// The locales `scripts/deps.sh --tests` installs: Debian's default, a German and an English one.
inline constexpr const char* kGebietsschemata[] = {"C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"};

class Gebietsschema {
public:
    explicit Gebietsschema(const char* name) : mVorher(std::setlocale(LC_ALL, nullptr))
    {
        mGesetzt = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~Gebietsschema() { std::setlocale(LC_ALL, mVorher.c_str()); }
    Gebietsschema(const Gebietsschema&) = delete;
    Gebietsschema& operator=(const Gebietsschema&) = delete;

    // Whether the locale is installed and now in force.
    [[nodiscard]] bool Gesetzt() const { return mGesetzt; }

private:
    std::string mVorher;
    bool mGesetzt = false;
};

// Runs `pruefe(name, englisch)` under each of the locales, in the German and in the English program.
template <class F>
void InJedemGebietsschemaUndJederSprache(F pruefe)
{
    for (const char* name : kGebietsschemata) {
        Gebietsschema schema(name);
        ASSERT_TRUE(schema.Gesetzt()) << name << " is not installed (scripts/deps.sh --tests)";
        for (const bool englisch : {false, true}) {
            SCOPED_TRACE(std::string(name) + (englisch ? " englisch" : " deutsch"));
            album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
            pruefe(name, englisch);
        }
    }
}

}  // namespace testhilfe
