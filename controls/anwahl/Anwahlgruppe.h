#pragma once
// The nine selection handles of one surface (a page, the panorama maker's seam, the print sheet):
// created once on the parent, placed, shown or hidden together, raised above the elements, and
// their events gathered into one set of signals with the handle's index. Handle 8 takes the
// keyboard focus after every placement, so the surface's keys arrive at the handles.

#include <QObject>

#include <array>

#include "controls/anwahl/Anwahl.h"
#include "controls/anwahl/AnwahlLage.h"

namespace anwahl {

class Anwahlgruppe : public QObject {
    Q_OBJECT
public:
    explicit Anwahlgruppe(QWidget* parent);

    [[nodiscard]] Anwahl* Griff(int index) const { return mGriffe[static_cast<size_t>(index)]; }

    // Places each handle (rounded half to even) and brings it in front of its siblings; with
    // `fokus` handle 8 then takes the keyboard focus. Visibility is left as it is.
    void Platziere(const Griffplaetze& plaetze, bool fokus);
    void Zeige(bool sichtbar);
    // Brings the handles in front of their siblings again, after the elements were restacked.
    void NachVorne();
    [[nodiscard]] bool Sichtbar() const;

signals:
    void MouseDown(int index, qint16 button, qint16 shift, float x, float y);
    void MouseMove(int index, qint16 button, qint16 shift, float x, float y);
    void MouseUp(int index, qint16 button, qint16 shift, float x, float y);
    void DblClick(int index);
    void KeyDown(int index, qint16 keyCode, qint16 shift);

private:
    std::array<Anwahl*, 9> mGriffe{};
};

}  // namespace anwahl
