#pragma once
// The events of the effect controls' event interfaces: the same numbers and signals in all four
// libraries; the pano library's type library spells event 6 "Mousedown".

#include "controls/host/Dispatch.h"

namespace effekte {

inline constexpr steuerung::EreignisEintrag kEreignisse[] = {
    {1, "Click", "Click()"},
    {2, "DblClick", "DblClick()"},
    {3, "KeyDown", "KeyDown(qint16&,qint16&)"},
    {4, "KeyPress", "KeyPress(qint16&)"},
    {5, "KeyUp", "KeyUp(qint16&,qint16&)"},
    {6, "MouseDown", "MouseDown(qint16&,qint16&,float&,float&)"},
    {7, "MouseMove", "MouseMove(qint16&,qint16&,float&,float&)"},
    {8, "MouseUp", "MouseUp(qint16&,qint16&,float&,float&)"},
};

inline constexpr steuerung::EreignisEintrag kPanoEreignisse[] = {
    {1, "Click", "Click()"},
    {2, "DblClick", "DblClick()"},
    {3, "KeyDown", "KeyDown(qint16&,qint16&)"},
    {4, "KeyPress", "KeyPress(qint16&)"},
    {5, "KeyUp", "KeyUp(qint16&,qint16&)"},
    {6, "Mousedown", "MouseDown(qint16&,qint16&,float&,float&)"},
    {7, "MouseMove", "MouseMove(qint16&,qint16&,float&,float&)"},
    {8, "MouseUp", "MouseUp(qint16&,qint16&,float&,float&)"},
};

}  // namespace effekte
