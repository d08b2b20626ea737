/*
 * Supplies the dispatch table through which callers reach Probe by id or contract name. Tabelle()
 * returns a reference to constant data, so all instances share one table.
 */
#include "tests/controls/Probe.h"

namespace testhilfe {

namespace {

using steuerung::Art;
// NurSchreiben has only a Let row, so by this table it is write-only although the class has a
// getter.
constexpr steuerung::MitgliedEintrag kMitglieder[] = {
    {1, "Wert", Art::Get, "Wert"},
    {1, "Wert", Art::Let, "Wert"},
    {2, "Klein", Art::Get, "Klein"},
    {2, "Klein", Art::Let, "Klein"},
    {3, "NurSchreiben", Art::Let, "NurSchreiben"},
    {4, "Bild", Art::Get, "Bild"},
    {4, "Bild", Art::Set, "Bild"},
    {5, "Verdopple", Art::Methode, "Verdopple"},
    {6, "Scheitere", Art::Methode, "Scheitere"},
    {7, "OrignalGröße", Art::Methode, "OrignalGroesse"},
};
constexpr steuerung::EreignisEintrag kEreignisse[] = {
    {1, "Click", "Click()"},
    {9, "KeyPress", "KeyPress(qint16&)"},
};
constexpr steuerung::DispatchTabelle kTabelle{"Probe", kMitglieder, kEreignisse};

}  // namespace

const steuerung::DispatchTabelle& Probe::Tabelle() const { return kTabelle; }

}  // namespace testhilfe

#include "moc_Probe.cpp"
