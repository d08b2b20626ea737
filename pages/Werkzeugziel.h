#pragma once
// What the page tools send to a page window: the element order and alignment commands of its
// selection. The page window implements this beside `album::ISeitenFenster`; the tools find the
// active page's target through `werkzeuge::AktivesWerkzeugziel`.

#include <string>

namespace seiten {

class Werkzeugziel {
public:
    virtual ~Werkzeugziel() = default;

    // Element order of the selection: to the very front, one step forward, to the very back, one
    // step back.
    virtual void mnuTextGanzVorne_Click() = 0;
    virtual void mnuTextNachVorne_Click() = 0;
    virtual void mnuTextGanzHinten_Click() = 0;
    virtual void mnuTextNachHinten_Click() = 0;
    // Aligns or spreads the selection; `aktion` is the tool button's key as it stands ("SetLeft",
    // "SetTop", "SetRight", "SetDown", "setCenterHor", "setCenterVer", "setAuftHor", "setAuftVer").
    virtual void Ausrichten(const std::string& aktion) = 0;
};

}  // namespace seiten
