#include "controls/anwahl/Anwahlgruppe.h"

#include <cmath>

namespace anwahl {

Anwahlgruppe::Anwahlgruppe(QWidget* parent)
    : QObject(parent)
{
    for (int i = 0; i < 9; ++i) {
        auto* g = new Anwahl(i, parent);
        g->hide();
        connect(g, &Anwahl::MouseDown, this, &Anwahlgruppe::MouseDown);
        connect(g, &Anwahl::MouseMove, this, &Anwahlgruppe::MouseMove);
        connect(g, &Anwahl::MouseUp, this, &Anwahlgruppe::MouseUp);
        connect(g, &Anwahl::DblClick, this, &Anwahlgruppe::DblClick);
        connect(g, &Anwahl::KeyDown, this, &Anwahlgruppe::KeyDown);
        mGriffe[static_cast<size_t>(i)] = g;
    }
}

void Anwahlgruppe::Platziere(const Griffplaetze& plaetze, bool fokus)
{
    for (size_t k = 0; k < mGriffe.size(); ++k) {
        mGriffe[k]->move(static_cast<int>(std::nearbyint(plaetze[k].Left)), static_cast<int>(std::nearbyint(plaetze[k].Top)));
    }
    NachVorne();
    if (fokus)
        mGriffe[8]->setFocus();
}

void Anwahlgruppe::NachVorne()
{
    // A raise looks the handle up among all its siblings, thousands on a full page, and the handles
    // are placed at every step of a drag: when they already stand in front, in order, they stay.
    const QObjectList& kinder = mGriffe[0]->parentWidget()->children();
    size_t vorn = 0;
    for (auto it = kinder.crbegin(); it != kinder.crend() && vorn < mGriffe.size(); ++it) {
        if (!(*it)->isWidgetType())
            continue;
        if (*it != mGriffe[mGriffe.size() - 1 - vorn])
            break;
        ++vorn;
    }
    if (vorn == mGriffe.size())
        return;
    for (auto* g : mGriffe)
        g->raise();
}

void Anwahlgruppe::Zeige(bool sichtbar)
{
    for (auto* g : mGriffe)
        g->setVisible(sichtbar);
}

bool Anwahlgruppe::Sichtbar() const
{
    return mGriffe[8]->isVisibleTo(mGriffe[8]->parentWidget());
}

}  // namespace anwahl

#include "moc_Anwahlgruppe.cpp"
