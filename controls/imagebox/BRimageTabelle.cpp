// The contract of `BRimage`: its members with their dispatch ids, in interface order, and its events.
#include "controls/imagebox/BRimage.h"

namespace bildbox {

namespace {

using steuerung::Art;

// One row for each way to reach a member: dispatch id, public name, kind of access, and a second
// name that equals the first throughout. Get, Let and Set of a property share one id, so ids
// repeat; what tells rows apart is id and kind together. Methods have ids from 0x60030021 up,
// properties from 0x68030020 down to 0x68030000. The order does not follow the ids strictly, as
// ResizeSperre stands between the two StretchQuality rows, so an id must not be worked out from a
// row's position. Callers bind to these numbers: add rows, but leave existing ids alone.
constexpr steuerung::MitgliedEintrag kMitglieder[] = {
    {0x60030021, "ClearImage", Art::Methode, "ClearImage"},
    {0x60030022, "Refresh", Art::Methode, "Refresh"},
    {0x60030023, "LoadImage_FromArray", Art::Methode, "LoadImage_FromArray"},
    {0x60030024, "LoadImage_FromFile", Art::Methode, "LoadImage_FromFile"},
    {0x60030025, "LoadImage_FromStdPicture", Art::Methode, "LoadImage_FromStdPicture"},
    {0x60030026, "LoadImage_FromClipboard", Art::Methode, "LoadImage_FromClipboard"},
    {0x60030027, "LoadImage_FromHandle", Art::Methode, "LoadImage_FromHandle"},
    {0x60030028, "LoadImage_FromResource", Art::Methode, "LoadImage_FromResource"},
    {0x60030029, "LoadImage_FromOrignalBytes", Art::Methode, "LoadImage_FromOrignalBytes"},
    {0x6003002A, "GetImageBytes", Art::Methode, "GetImageBytes"},
    {0x6003002B, "SetImageBytes", Art::Methode, "SetImageBytes"},
    {0x6003002C, "GetImageScales", Art::Methode, "GetImageScales"},
    {0x68030020, "ImageType", Art::Get, "ImageType"},
    {0x6803001F, "AutoRedraw", Art::Let, "AutoRedraw"},
    {0x6803001F, "AutoRedraw", Art::Get, "AutoRedraw"},
    {0x6803001E, "MaskColor", Art::Let, "MaskColor"},
    {0x6803001E, "MaskColor", Art::Get, "MaskColor"},
    {0x6803001D, "MaskUsed", Art::Let, "MaskUsed"},
    {0x6803001D, "MaskUsed", Art::Get, "MaskUsed"},
    {0x6803001C, "InversedImage", Art::Let, "InversedImage"},
    {0x6803001C, "InversedImage", Art::Get, "InversedImage"},
    {0x6803001B, "ScaleMethod", Art::Let, "ScaleMethod"},
    {0x6803001B, "ScaleMethod", Art::Get, "ScaleMethod"},
    {0x6803001A, "StretchQuality", Art::Let, "StretchQuality"},
    {0x68030019, "ResizeSperre", Art::Get, "ResizeSperre"},
    {0x68030019, "ResizeSperre", Art::Let, "ResizeSperre"},
    {0x6803001A, "StretchQuality", Art::Get, "StretchQuality"},
    {0x68030018, "Opacity", Art::Let, "Opacity"},
    {0x68030018, "Opacity", Art::Get, "Opacity"},
    {0x68030017, "Mirror", Art::Let, "Mirror"},
    {0x68030017, "Mirror", Art::Get, "Mirror"},
    {0x68030016, "KeepOriginalFormat", Art::Let, "KeepOriginalFormat"},
    {0x68030016, "KeepOriginalFormat", Art::Get, "KeepOriginalFormat"},
    {0x68030015, "grayScale", Art::Let, "grayScale"},
    {0x68030015, "grayScale", Art::Get, "grayScale"},
    {0x68030014, "RotateEnabled", Art::Let, "RotateEnabled"},
    {0x68030014, "RotateEnabled", Art::Get, "RotateEnabled"},
    {0x68030013, "Rotation", Art::Let, "Rotation"},
    {0x68030013, "Rotation", Art::Get, "Rotation"},
    {0x68030012, "Enabled", Art::Let, "Enabled"},
    {0x68030012, "Enabled", Art::Get, "Enabled"},
    {0x68030011, "ShadowEnabled", Art::Let, "ShadowEnabled"},
    {0x68030011, "ShadowEnabled", Art::Get, "ShadowEnabled"},
    {0x68030010, "ShadowColor", Art::Let, "ShadowColor"},
    {0x68030010, "ShadowColor", Art::Get, "ShadowColor"},
    {0x6803000F, "ShadowOffsetX", Art::Let, "ShadowOffsetX"},
    {0x6803000F, "ShadowOffsetX", Art::Get, "ShadowOffsetX"},
    {0x6803000E, "ShadowOffsetY", Art::Let, "ShadowOffsetY"},
    {0x6803000E, "ShadowOffsetY", Art::Get, "ShadowOffsetY"},
    {0x6803000D, "ShadowDepth", Art::Let, "ShadowDepth"},
    {0x6803000D, "ShadowDepth", Art::Get, "ShadowDepth"},
    {0x6803000C, "ShadowOpacity", Art::Let, "ShadowOpacity"},
    {0x6803000C, "ShadowOpacity", Art::Get, "ShadowOpacity"},
    {0x6803000B, "MousePointer", Art::Let, "MousePointer"},
    {0x6803000B, "MousePointer", Art::Get, "MousePointer"},
    {0x6803000A, "MouseIcon", Art::Let, "MouseIcon"},
    {0x6803000A, "MouseIcon", Art::Set, "MouseIcon"},
    {0x6803000A, "MouseIcon", Art::Get, "MouseIcon"},
    {0x6003002D, "OffsetShadow", Art::Methode, "OffsetShadow"},
    {0x6003002E, "OffsetImage", Art::Methode, "OffsetImage"},
    {0x6003002F, "isMouseOver", Art::Methode, "isMouseOver"},
    {0x68030009, "GDIplusInitialized", Art::Get, "GDIplusInitialized"},
    {0x68030008, "GDIplusEnabled", Art::Get, "GDIplusEnabled"},
    {0x68030007, "IntensityOffset", Art::Let, "IntensityOffset"},
    {0x68030007, "IntensityOffset", Art::Get, "IntensityOffset"},
    {0x6003004D, "SaveToPNG", Art::Methode, "SaveToPNG"},
    {0x68030006, "Picture", Art::Get, "Picture"},
    {0x68030006, "Picture", Art::Set, "Picture"},
    {0x68030005, "iIndex", Art::Let, "iIndex"},
    {0x68030004, "Image_Top", Art::Get, "Image_Top"},
    {0x68030003, "Image_left", Art::Get, "Image_left"},
    {0x68030002, "Image_Width", Art::Get, "Image_Width"},
    {0x68030002, "Image_Width", Art::Let, "Image_Width"},
    {0x6003004E, "ImageSize2", Art::Methode, "ImageSize2"},
    {0x68030001, "Aspectratio", Art::Get, "Aspectratio"},
    {0x68030001, "Aspectratio", Art::Let, "Aspectratio"},
    {0x68030000, "Image_Height", Art::Get, "Image_Height"},
    {0x68030000, "Image_Height", Art::Let, "Image_Height"},
};

// The events with their ids, 1 to 11 without a gap, and their signatures in Qt's normalized form,
// that is, types only, with no parameter names or spaces. A type with & is passed by reference, so
// a handler can change the value: KeyPress hands over its one argument that way, while Click and
// FadeTerminated pass theirs by value. When a signal's parameters change, its text here has to
// change too, since the compiler does not compare the string with the declaration.
constexpr steuerung::EreignisEintrag kEreignisse[] = {
    {1, "Click", "Click(qint16)"},
    {2, "DblClick", "DblClick()"},
    {3, "MouseExit", "MouseExit()"},
    {4, "MouseEnter", "MouseEnter()"},
    {5, "MouseUp", "MouseUp(qint16&,qint16&,float&,float&)"},
    {6, "MouseMove", "MouseMove(qint16&,qint16&,float&,float&)"},
    {7, "MouseDown", "MouseDown(qint16&,qint16&,float&,float&)"},
    {8, "KeyDown", "KeyDown(qint16&,qint16&)"},
    {9, "KeyPress", "KeyPress(qint16&)"},
    {10, "KeyUp", "KeyUp(qint16&,qint16&)"},
    {11, "FadeTerminated", "FadeTerminated(qint32)"},
};

// Joins the class name with the two lists above, which therefore have to be defined first. Being
// constexpr it is ready before any code runs, so a control created early during start-up finds it
// complete.
constexpr steuerung::DispatchTabelle kTabelle{"BRimage", kMitglieder, kEreignisse};

}  // namespace

// Instances share this one constant table. The reference stays valid for as long as the program
// runs, and the caller neither owns nor frees anything.
const steuerung::DispatchTabelle& BRimage::Tabelle() const { return kTabelle; }

}  // namespace bildbox
