// The contract of `uscPanoFx`: its members with their dispatch ids, in interface order, and its events.
#include "controls/effects/Ereignistabelle.h"
#include "controls/effects/uscPanoFx.h"

namespace effekte {

namespace {

using steuerung::Art;

constexpr steuerung::MitgliedEintrag kMitglieder[] = {
    {0x60030016, "Refresh", Art::Methode, "Refresh"},
    {0x68030015, "Picture", Art::Get, "Picture"},
    {0x68030015, "Picture", Art::Set, "Picture"},
    {0x68030014, "rahmenbreite", Art::Get, "rahmenbreite"},
    {0x68030014, "rahmenbreite", Art::Let, "rahmenbreite"},
    {0x68030013, "Enabled", Art::Get, "Enabled"},
    {0x68030013, "Enabled", Art::Let, "Enabled"},
    {0x68030012, "InfoMerker", Art::Get, "InfoMerker"},
    {0x68030012, "InfoMerker", Art::Let, "InfoMerker"},
    {0x68030011, "StartSpeed", Art::Get, "StartSpeed"},
    {0x68030011, "StartSpeed", Art::Let, "StartSpeed"},
    {0x68030010, "Speed", Art::Get, "Speed"},
    {0x68030010, "Speed", Art::Let, "Speed"},
    {0x6803000F, "AnimationActiv", Art::Get, "AnimationActiv"},
    {0x6803000F, "AnimationActiv", Art::Let, "AnimationActiv"},
};

constexpr steuerung::DispatchTabelle kTabelle{"uscPanoFx", kMitglieder, kPanoEreignisse};

}  // namespace

const steuerung::DispatchTabelle& uscPanoFx::Tabelle() const { return kTabelle; }

}  // namespace effekte
