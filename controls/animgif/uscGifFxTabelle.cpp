// The contract of `uscGifFx`: its members with their dispatch ids, in interface order, and its events.
#include "controls/animgif/uscGifFx.h"

namespace gifbild {

namespace {

using steuerung::Art;

// A property takes two entries under one id, one for reading and one for writing; a method takes
// one. The last text of an entry is spelled like a Q_PROPERTY or Q_INVOKABLE of the class, so a
// rename there has to be repeated here. `OrignalGröße` differs from its last text because the C++
// name has no umlaut.
constexpr steuerung::MitgliedEintrag kMitglieder[] = {
    {0x68030019, "GifDatei", Art::Get, "GifDatei"},
    {0x68030019, "GifDatei", Art::Let, "GifDatei"},
    {0x60030021, "OrignalGröße", Art::Methode, "OrignalGroesse"},
    {0x68030018, "orgWidth", Art::Get, "orgWidth"},
    {0x68030018, "orgWidth", Art::Let, "orgWidth"},
    {0x68030017, "orgHeight", Art::Get, "orgHeight"},
    {0x68030017, "orgHeight", Art::Let, "orgHeight"},
    {0x68030016, "Enabled", Art::Get, "Enabled"},
    {0x68030016, "Enabled", Art::Let, "Enabled"},
    {0x60030022, "Refresh", Art::Methode, "Refresh"},
    {0x68030015, "IsAnimatedGif", Art::Get, "IsAnimatedGif"},
    {0x68030015, "IsAnimatedGif", Art::Let, "IsAnimatedGif"},
    {0x68030014, "BackColor", Art::Get, "BackColor"},
    {0x68030014, "BackColor", Art::Let, "BackColor"},
    {0x68030013, "BackStyle", Art::Get, "BackStyle"},
    {0x68030013, "BackStyle", Art::Let, "BackStyle"},
    {0x68030012, "BorderStyle", Art::Get, "BorderStyle"},
    {0x68030012, "BorderStyle", Art::Let, "BorderStyle"},
    {0x6003002B, "PlayAnimation", Art::Methode, "PlayAnimation"},
    {0x68030011, "AutoPlay", Art::Get, "AutoPlay"},
    {0x68030011, "AutoPlay", Art::Let, "AutoPlay"},
    {0x6003002C, "StopAnimation", Art::Methode, "StopAnimation"},
};

// Signatures are written as Qt normalises them, without blanks or parameter names, and their types
// must match the signals of the class: `KeyPress(qint16& KeyAscii)` there is `KeyPress(qint16&)`
// here.
constexpr steuerung::EreignisEintrag kEreignisse[] = {
    {1, "Click", "Click()"},
    {2, "DblClick", "DblClick()"},
    {3, "KeyDown", "KeyDown(qint16&,qint16&)"},
    {4, "KeyPress", "KeyPress(qint16&)"},
    {5, "KeyUp", "KeyUp(qint16&,qint16&)"},
    {6, "MouseDown", "MouseDown(qint16&,qint16&,float&,float&)"},
    {7, "MouseMove", "MouseMove(qint16&,qint16&,float&,float&)"},
    {8, "MouseUp", "MouseUp(qint16&,qint16&,float&,float&)"},
};

constexpr steuerung::DispatchTabelle kTabelle{"uscGifFx", kMitglieder, kEreignisse};

}  // namespace

// The table is a constant with static lifetime, so the reference stays valid and is the same for
// each control.
const steuerung::DispatchTabelle& uscGifFx::Tabelle() const { return kTabelle; }

}  // namespace gifbild
