#pragma once
// What a help topic quotes of a window, against what the window shows. The parts of a topic that
// describe a window stand in <div class="fenster">; there the books quote the window's captions as
// the window writes them in that language („…“ in the German book, "…" in the English one), so a
// caption changed in the code and not in the book shows here.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Programmordner.h"

namespace testhilfe {

// The captions the topic `thema` of book `buch` ("de", "en") quotes in its window parts.
inline std::vector<std::string> ZitierteBeschriftungen(const std::string& buch, const std::string& thema)
{
    std::ifstream ein(platform::ShippedRessourcen() + "/Hilfe/" + buch + "/" + thema, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(ein), {}};
    const std::regex teil("<div class=\"fenster\">([\\s\\S]*?)</div>");
    const std::regex zitat(buch == "de" ? "\xE2\x80\x9E(.+?)\xE2\x80\x9C" : "\"([^\"]+)\"");
    std::vector<std::string> zitate;
    for (auto t = std::sregex_iterator(html.begin(), html.end(), teil); t != std::sregex_iterator(); ++t) {
        std::string text = std::regex_replace((*t)[1].str(), std::regex("<[^>]*>"), "");
        text = std::regex_replace(text, std::regex("\\s+"), " ");
        text = std::regex_replace(text, std::regex("&lt;"), "<");
        text = std::regex_replace(text, std::regex("&gt;"), ">");
        text = std::regex_replace(text, std::regex("&amp;"), "&");
        for (auto z = std::sregex_iterator(text.begin(), text.end(), zitat); z != std::sregex_iterator(); ++z)
            zitate.push_back((*z)[1]);
    }
    return zitate;
}

// The entries of a list or tree model under `eltern`, all levels.
template <class Neu>
void Modelleintraege(const QAbstractItemModel& modell, const QModelIndex& eltern, Neu& neu)
{
    for (int i = 0; i < modell.rowCount(eltern); ++i) {
        const QModelIndex eintrag = modell.index(i, 0, eltern);
        neu(modell.data(eintrag).toString());
        Modelleintraege(modell, eintrag, neu);
    }
}

// What the window and its children write: title, labels, buttons, group boxes, tabs, menus and their
// entries, tips, the entries of lists and trees, and the names of buttons drawn as pictures;
// without the blanks around them and the '&' of shortcuts.
inline std::set<std::string> Beschriftungen(const QWidget& fenster)
{
    std::set<std::string> texte;
    auto neu = [&texte](QString text) {
        text.remove(QLatin1Char('&'));
        if (!text.trimmed().isEmpty())
            texte.insert(text.simplified().toStdString());
    };
    neu(fenster.windowTitle());
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        neu(w->toolTip());
        neu(w->accessibleName());
        if (const auto* l = qobject_cast<const QLabel*>(w))
            neu(l->text());
        else if (const auto* k = qobject_cast<const QAbstractButton*>(w))
            neu(k->text());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            neu(g->title());
        else if (const auto* m = qobject_cast<const QMenu*>(w)) {
            neu(m->title());
            for (const QAction* a : m->actions())
                neu(a->text());
        } else if (const auto* r = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < r->count(); ++i)
                neu(r->tabText(i));
        else if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model())
            Modelleintraege(*v->model(), {}, neu);
    }
    return texte;
}

// True when the window writes the quoted caption, whole or, for a quote ending in a colon, as the
// start of a caption the window completes at run time ("Wählen Sie ein Design:" and the design's name).
inline bool SchreibtBeschriftung(const std::set<std::string>& beschriftungen, const std::string& zitat)
{
    if (beschriftungen.count(zitat))
        return true;
    if (zitat.empty() || zitat.back() != ':')
        return false;
    for (const std::string& b : beschriftungen)
        if (b.rfind(zitat, 0) == 0)
            return true;
    return false;
}

// Every caption the topic quotes in its window parts is one of the windows writes (a topic on
// several windows names them all).
inline void PruefeHilfezitate(const std::string& buch, const std::string& thema,
                              std::initializer_list<const QWidget*> fenster)
{
    std::set<std::string> beschriftungen;
    for (const QWidget* f : fenster)
        beschriftungen.merge(Beschriftungen(*f));
    const std::vector<std::string> zitate = ZitierteBeschriftungen(buch, thema);
    EXPECT_FALSE(zitate.empty()) << buch << "/" << thema << " quotes none of the window's captions";
    for (const std::string& zitat : zitate)
        EXPECT_TRUE(SchreibtBeschriftung(beschriftungen, zitat)) << buch << "/" << thema << " quotes: " << zitat;
}

inline void PruefeHilfezitate(const std::string& buch, const std::string& thema, const QWidget& fenster)
{
    PruefeHilfezitate(buch, thema, {&fenster});
}

}  // namespace testhilfe
