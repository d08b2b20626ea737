// The contract of `uscRainFx`: its members with their dispatch ids, in interface order, and its events.
#include "controls/effects/Ereignistabelle.h"
#include "controls/effects/uscRainFx.h"

namespace effekte {

namespace {

using steuerung::Art;

constexpr steuerung::MitgliedEintrag kMitglieder[] = {
    {0x60030026, "Refresh", Art::Methode, "Refresh"},
    {0x68030025, "Picture", Art::Get, "Picture"},
    {0x68030025, "Picture", Art::Set, "Picture"},
    {0x68030024, "rahmenbreite", Art::Get, "rahmenbreite"},
    {0x68030024, "rahmenbreite", Art::Let, "rahmenbreite"},
    {0x68030023, "RainHeight", Art::Get, "RainHeight"},
    {0x68030023, "RainHeight", Art::Let, "RainHeight"},
    {0x68030022, "Speed", Art::Get, "Speed"},
    {0x68030022, "Speed", Art::Let, "Speed"},
    {0x68030021, "Enabled", Art::Get, "Enabled"},
    {0x68030021, "Enabled", Art::Let, "Enabled"},
    {0x68030020, "AnimationActiv", Art::Get, "AnimationActiv"},
    {0x68030020, "AnimationActiv", Art::Let, "AnimationActiv"},
    {0x60030038, "SnowVorbereiten", Art::Methode, "SnowVorbereiten"},
    {0x6803001F, "AnzahlFrames", Art::Get, "AnzahlFrames"},
    {0x6803001F, "AnzahlFrames", Art::Let, "AnzahlFrames"},
    {0x6803001E, "InfoMerker", Art::Get, "InfoMerker"},
    {0x6803001E, "InfoMerker", Art::Let, "InfoMerker"},
    {0x6803001D, "tropfenAnzahl", Art::Get, "tropfenAnzahl"},
    {0x6803001D, "tropfenAnzahl", Art::Let, "tropfenAnzahl"},
    {0x6803001C, "rainBig", Art::Get, "rainBig"},
    {0x6803001C, "rainBig", Art::Let, "rainBig"},
    {0x6803001B, "SnowMode", Art::Get, "SnowMode"},
    {0x6803001B, "SnowMode", Art::Let, "SnowMode"},
};

constexpr steuerung::DispatchTabelle kTabelle{"uscRainFx", kMitglieder, kEreignisse};

}  // namespace

const steuerung::DispatchTabelle& uscRainFx::Tabelle() const { return kTabelle; }

}  // namespace effekte
