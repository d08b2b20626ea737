// The contract of `uscLakeFx`: its members with their dispatch ids, in interface order, and its events.
#include "controls/effects/Ereignistabelle.h"
#include "controls/effects/uscLakeFx.h"

namespace effekte {

namespace {

using steuerung::Art;

// Each row gives the dispatch id, the outward name, the kind of access and the Qt name behind it.
// Reading and writing a property share one id and differ only in the kind; Picture is written with
// Set, the other properties with Let. The Qt name must match the Q_PROPERTY or invokable method
// exactly: outward "Rahmenbreite" leads to `rahmenbreite`.
constexpr steuerung::MitgliedEintrag kMitglieder[] = {
    {0x60030006, "Refresh", Art::Methode, "Refresh"},
    {0x68030005, "Picture", Art::Get, "Picture"},
    {0x68030005, "Picture", Art::Set, "Picture"},
    {0x68030004, "Rahmenbreite", Art::Get, "rahmenbreite"},
    {0x68030004, "Rahmenbreite", Art::Let, "rahmenbreite"},
    {0x68030003, "LakeHeight", Art::Get, "LakeHeight"},
    {0x68030003, "LakeHeight", Art::Let, "LakeHeight"},
    {0x68030002, "LakeWaveSpeed", Art::Get, "LakeWaveSpeed"},
    {0x68030002, "LakeWaveSpeed", Art::Let, "LakeWaveSpeed"},
    {0x68030001, "Enabled", Art::Get, "Enabled"},
    {0x68030001, "Enabled", Art::Let, "Enabled"},
    {0x68030000, "AnimationActiv", Art::Get, "AnimationActiv"},
    {0x68030000, "AnimationActiv", Art::Let, "AnimationActiv"},
    {0x60030013, "LakeVorbereiten", Art::Methode, "LakeVorbereiten"},
    {0x68030014, "AnzahlFrames", Art::Get, "AnzahlFrames"},
    {0x68030014, "AnzahlFrames", Art::Let, "AnzahlFrames"},
    {0x68030015, "InfoMerker", Art::Get, "InfoMerker"},
    {0x68030015, "InfoMerker", Art::Let, "InfoMerker"},
};

// Uses the shared event list, in which event 6 is spelled "MouseDown".
constexpr steuerung::DispatchTabelle kTabelle{"uscLakeFx", kMitglieder, kEreignisse};

}  // namespace

// The table is a constant of static duration, so the reference stays valid after the control is
// gone.
const steuerung::DispatchTabelle& uscLakeFx::Tabelle() const { return kTabelle; }

}  // namespace effekte
