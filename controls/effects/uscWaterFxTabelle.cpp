// The contract of `uscWaterFx`: its members with their dispatch ids, in interface order, and its events.
#include "controls/effects/Ereignistabelle.h"
#include "controls/effects/uscWaterFx.h"

namespace effekte {

namespace {

using steuerung::Art;

constexpr steuerung::MitgliedEintrag kMitglieder[] = {
    {0x60030007, "Refresh", Art::Methode, "Refresh"},
    {0x68030006, "Picture", Art::Get, "Picture"},
    {0x68030006, "Picture", Art::Set, "Picture"},
    {0x68030005, "rahmenbreite", Art::Get, "rahmenbreite"},
    {0x68030005, "rahmenbreite", Art::Let, "rahmenbreite"},
    {0x68030004, "Speed", Art::Get, "Speed"},
    {0x68030004, "Speed", Art::Let, "Speed"},
    {0x68030003, "Enabled", Art::Get, "Enabled"},
    {0x68030003, "Enabled", Art::Let, "Enabled"},
    {0x68030002, "AnimationActiv", Art::Get, "AnimationActiv"},
    {0x68030002, "AnimationActiv", Art::Let, "AnimationActiv"},
    {0x68030001, "AnzahlFrames", Art::Get, "AnzahlFrames"},
    {0x68030001, "AnzahlFrames", Art::Let, "AnzahlFrames"},
    {0x68030000, "InfoMerker", Art::Get, "InfoMerker"},
    {0x68030000, "InfoMerker", Art::Let, "InfoMerker"},
    {0x68030008, "wellenbreite", Art::Get, "wellenbreite"},
    {0x68030008, "wellenbreite", Art::Let, "wellenbreite"},
    {0x68030009, "WellenHöhe", Art::Get, "WellenHoehe"},
    {0x68030009, "WellenHöhe", Art::Let, "WellenHoehe"},
};

constexpr steuerung::DispatchTabelle kTabelle{"uscWaterFx", kMitglieder, kEreignisse};

}  // namespace

const steuerung::DispatchTabelle& uscWaterFx::Tabelle() const { return kTabelle; }

}  // namespace effekte
