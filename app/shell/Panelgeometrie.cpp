/*
 * Computes panel positions from the sizes passed in, without shared state or access to a widget.
 * `LayoutExplorer` updates the caller's layout and depends on positions already in it, while
 * `LayoutStatus` and `LayoutDock` build a fresh one.
 */
#include "app/shell/Panelgeometrie.h"

#include "platform/Bildschirm.h"
#include "platform/Zahlen.h"

namespace shell {

bool LayoutExplorer(int sw, int sh, int baumOben, int sysinfoHoehe, int schliessenBreite, ExplorerLayout& l)
{
    if (sh == 0)
        return false;
    // With `sh` 400, `baumOben` 60 and `sysinfoHoehe` 100 the tree is 230 high and ends at 290,
    // ten pixels above the system panel at 300.
    l.baum = {l.baum.Left, baumOben, sw - 5, sh - 10 - baumOben - sysinfoHoehe};
    l.sysinfo = {l.sysinfo.Left, sh - sysinfoHoehe, l.baum.Width, sysinfoHoehe};
    l.werkzeugleiste.Width = l.baum.Width;
    l.titel.Width = l.baum.Width;
    // Needs the title width set just before; the button ends two pixels short of the title's right
    // edge.
    l.schliessen.Left = l.titel.Left + l.titel.Width - schliessenBreite - 2;
    l.schliessen.Width = schliessenBreite;
    l.sizer = {sw - 9, 35, 25, sh - 10};
    return true;
}

int SizerBreite(int startBreiteTwips, int startX, int x)
{
    // Counts from the start of the drag, not from the last move, so rounding does not add up.
    const int w = platform::ZuTwips(x - startX) + startBreiteTwips;
    return w < GeschlossenBreite() ? GeschlossenBreite() : w;
}

int GeschlossenBreite()
{
    return platform::ZuTwips(5);
}

StatusLayout LayoutStatus(int sw, int textLinks, int eckeBreite)
{
    StatusLayout l;
    l.text.Left = textLinks;
    // A strip of 200 with `textLinks` 4 gives a text 98 wide and a field from 104 to the end.
    l.text.Width = sw > 220 ? 180 : (sw - textLinks) / 2;
    l.feld.Left = l.text.Left + l.text.Width + 2;
    l.feld.Width = sw - l.feld.Left;
    l.fortschritt = l.feld;
    l.eckeLinks = sw - eckeBreite;
    return l;
}

Seite Andockzone(double x, double y, double w, double h, double d)
{
    // The order settles the corners: left and right win over top and bottom. With `d` 400, the top
    // zone reaches to just under 900.
    if (x < d)
        return Links;
    if (x > w - d)
        return Rechts;
    if (y < d + 500)
        return Oben;
    if (y > h - d)
        return Unten;
    return Schwebend;
}

DockLayout LayoutDock(int ausrichtung, int sw, int sh, int schliessenBreite)
{
    DockLayout l;
    // Any other value returns with `geaendert` false and empty rectangles, which callers must not
    // apply.
    if (ausrichtung < Oben || ausrichtung > Rechts)
        return l;
    l.geaendert = true;
    if (ausrichtung == Oben || ausrichtung == Unten) {
        l.titel = {2, 2, 35, 15};
        l.schliessen = {l.titel.Left + l.titel.Width - schliessenBreite, 4, schliessenBreite, schliessenBreite};
    } else {
        l.titel = {2, 0, sw, 15};
        l.schliessen = {sw - schliessenBreite, l.titel.Top + 2, schliessenBreite, schliessenBreite};
    }
    switch (ausrichtung) {
    case Unten:
        l.linienSichtbar = true;
        l.grau = {1, sh - 2, sw, sh - 2};
        l.weiss = {1, sh - 1, sw, sh - 1};
        break;
    case Oben:
        l.linienSichtbar = true;
        l.grau = {1, 1, sw, 1};
        l.weiss = {1, 2, sw, 2};
        break;
    case Links:
        l.linienSichtbar = true;
        l.grau = {1, 1, 1, sh};
        l.weiss = {2, 1, 2, sh};
        // Moves the title clear of the two lines at x 1 and 2.
        l.titel.Left = 3;
        break;
    default:
        break;  // right: no lines
    }
    return l;
}

}  // namespace shell
