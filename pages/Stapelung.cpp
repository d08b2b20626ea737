#include "pages/Stapelung.h"

#include <unordered_map>

#include <QWidget>

namespace seiten {

void BringeNachVorne(const std::vector<QWidget*>& reihe)
{
    // The order the raises leave: each control at its last place in the list.
    std::unordered_map<const QObject*, size_t> letzte;
    QWidget* eltern = nullptr;
    for (size_t i = 0; i < reihe.size(); ++i) {
        if (!reihe[i])
            continue;
        letzte[reihe[i]] = i;
        eltern = reihe[i]->parentWidget();
    }
    if (!eltern)
        return;
    std::vector<QWidget*> vorn;
    vorn.reserve(letzte.size());
    for (size_t i = 0; i < reihe.size(); ++i)
        if (reihe[i] && letzte[reihe[i]] == i && reihe[i]->parentWidget() == eltern)
            vorn.push_back(reihe[i]);
    if (vorn.empty())
        return;

    // Where each stands now, and the other children that stand in front of the first of them.
    std::unordered_map<const QObject*, qsizetype> stelle;
    const QObjectList& kinder = eltern->children();
    for (qsizetype i = 0; i < kinder.size(); ++i)
        if (letzte.count(kinder[i]))
            stelle[kinder[i]] = i;
    // The longest run from the start of `vorn` that already stands in its order stays in place.
    size_t bleiben = 1;
    while (bleiben < vorn.size() && stelle[vorn[bleiben]] > stelle[vorn[bleiben - 1]])
        ++bleiben;
    std::vector<QWidget*> davor;  // other children above the run, to be put below it
    for (qsizetype i = stelle[vorn.front()] + 1; i < kinder.size(); ++i)
        if (!letzte.count(kinder[i]) && kinder[i]->isWidgetType())
            davor.push_back(static_cast<QWidget*>(kinder[i]));
    if (davor.size() > bleiben) {
        // Cheaper to raise all than to move so many others under the run.
        bleiben = 0;
        davor.clear();
    }
    for (QWidget* w : davor)
        w->stackUnder(vorn.front());
    for (size_t i = bleiben; i < vorn.size(); ++i)
        vorn[i]->raise();
}

}  // namespace seiten
