#pragma once
// The two design-time property pages of the panorama control, without widgets. Both edit the
// first selected control by member name, show its current picture in a zoomable, pannable preview
// and let the mouse draw hotspot rectangles on it; every edit reaches the control at once, so the
// pages never mark themselves changed. `PropertyPage1` has nine hotspot rows (three visible,
// scrolled), five mouse gestures per button and the hotspot frames; `PropertyPage2` has four rows
// and fixed gestures.
//
// The fields of a page are plain members here; a window shows them and hands every user edit to
// the setter or handler named after the field's event. A setter that changes a text runs its
// change handler, as a text field's change does; the page's own fill of a field does not
// write the shown value back to the control.
//
// Every list of pictures holds one entry per picture 0 to `URL_Count`, unnamed pictures
// included (shown "(ohne Namen)"), so an entry's position is always its picture number and no
// entry stands for the wrong picture. A selection change to another first control fills the page
// anew, so the fields never show one control while the edits go to another.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QLine>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include "controls/host/Eigenschaftsseite.h"
#include "platform/Bitmap.h"

namespace imaging {
class Nebenlesung;
}

namespace panorama {

enum class Seitenart { PropertyPage1, PropertyPage2 };

// A combo box: its entries, the chosen position (-1 none) and its text.
struct Auswahlliste {
    QStringList eintraege;
    int32_t index = -1;
    QString text;
};

// One hotspot row: its coordinate fields and its link list; on `PropertyPage1` also its place in
// the scrolled frame (top of the row button in twips) and whether it shows.
struct Hotspotzeile {
    QString Txt_X1 = QStringLiteral("X1"), Txt_X2 = QStringLiteral("X2");
    QString Txt_Y1 = QStringLiteral("Y1"), Txt_Y2 = QStringLiteral("Y2");
    Auswahlliste Cbo_Hotspot{{}, -1, QStringLiteral("kein")};
    int32_t top = 0;
    bool sichtbar = true;
};

// Mouse pointers of the preview.
inline constexpr int kZeigerStandard = 0;
inline constexpr int kZeigerVerschieben = 5;
inline constexpr int kZeigerFrage = 14;  // `PropertyPage2`'s hotspot cursor
inline constexpr int kZeigerHand = 99;   // `PropertyPage1`'s hotspot cursor

// Mouse gestures of `PropertyPage1`, the index of the chosen option button.
enum Geste : int32_t { kVerschieben = 0, kGroesser = 1, kKleiner = 2, kAusschneiden = 3, kHotspot = 4 };

class Seitenlogik : public steuerung::Eigenschaftsseite {
public:
    explicit Seitenlogik(Seitenart art);
    ~Seitenlogik() override;

    [[nodiscard]] Seitenart Art() const { return mArt; }
    [[nodiscard]] bool IstSeite1() const { return mArt == Seitenart::PropertyPage1; }
    [[nodiscard]] int32_t Zeilen() const { return static_cast<int32_t>(Zeile.size()); }
    [[nodiscard]] QString Caption() const;

    // ---- fields (those of the page's design) ----
    Auswahlliste Cbo_URLs{{}, -1, QStringLiteral("Picture")};
    Auswahlliste Cbo_TimeBild{{}, -1, QStringLiteral("kein")};
    Auswahlliste CMB_ZoomStartwerte{{}, -1, QStringLiteral("Combo1")};
    std::vector<Hotspotzeile> Zeile;
    QString Text1 = QStringLiteral("100");
    QString Text2;
    QString Txt_Timebild = QStringLiteral("0");
    QString txtX_Startwert = QStringLiteral("0"), txtY_Startwert = QStringLiteral("0");
    QString Label6 = QStringLiteral("Label6");
    bool Check360 = false;
    int32_t HotspotX = 0;  // the chosen hotspot row
    int32_t VScroll1 = 1;  // `PropertyPage1`: the middle one of the three visible rows
    static constexpr int32_t kVScrollMin = 1, kVScrollMax = 7;
    int32_t OptLeftMouse = kVerschieben, OptRightMouse = kHotspot;

    // ---- preview ----
    int Zeiger = kZeigerStandard;
    QString Tooltip;
    // The page's own way: entering hotspot 9 leaves the tooltip "9" (the next move over it gives
    // "Hotspot 9"). A host may keep the full text throughout.
    bool KurzerTipp9 = true;
    bool TimerMoveAuto = false;
    bool CmdHotspotSichtbar = false;
    QRect CmdHotspot;  // the rubber band of a hotspot being drawn, preview pixels
    bool LinienSichtbar = false;
    QLine Line1, Line2, Line3, Line4;  // the edges of a zoom rectangle being dragged
    // `Picture1`, the preview's drawing, and `Image1`, the picture at its natural size (none
    // before a picture is loaded).
    [[nodiscard]] const platform::HBitmap& Picture1() const { return mPicture1; }
    [[nodiscard]] const platform::HBitmap& Image1() const { return mImage1; }
    [[nodiscard]] int32_t BildBreite() const;
    [[nodiscard]] int32_t BildHoehe() const;

    // ---- page members ----
    bool ListsFilled = false;
    int32_t ZoomPercent = 0, ZoomMin = 0, ZoomFull = 0, ZoomMax = 0;
    int32_t PreviewWidth = 0, PreviewHeight = 0;
    int32_t ViewWidth = 0, ViewHeight = 0, ViewX = 0, ViewY = 0;
    int32_t PanSpeedX = 0, PanSpeedY = 0;
    int32_t DownX = 0, DownY = 0;
    int32_t HotspotStartX = 0, HotspotStartY = 0;
    int32_t HotspotUnderMouse = 0;
    int16_t MouseButton = 0;
    int32_t HotspotJumped = 0;

    // ---- field edits (the user's, or the page's own where a handler sets a field) ----
    void SetzeText1(const QString& text);
    void SetzeTxt_Timebild(const QString& text);
    void SetzeTxtX_Startwert(const QString& text);
    void SetzeTxtY_Startwert(const QString& text);
    void SetzeKoordinate(int32_t zeile, int feld, const QString& text);  // feld 0 X1, 1 X2, 2 Y1, 3 Y2
    void SetzeCMB_ZoomStartwerte(const QString& text);
    void SetzeText2(const QString& text) { Text2 = text; }

    // ---- handlers ----
    void Text1_Change();
    void Cbo_URLs_Click(int32_t index);
    void Cbo_Hotspot_Click(int32_t zeile, int32_t index);
    void Cbo_TimeBild_Click(int32_t index);
    void CMB_ZoomStartwerte_Click(int32_t index);
    void Check360_Click(bool an);
    // Loads the picture the list shows into the preview: read on the picture workers, it comes in
    // from the event loop, where the preview takes it and the page shows itself again (`Zeige`).
    void LadeURL();
    // Whether a picture `LadeURL` asked for is still being read.
    [[nodiscard]] bool Laedt() const;
    // `PropertyPage1`'s add (`Cmd_Add_Click` on `PropertyPage2`): the path in `Text2` becomes the
    // picture after the last one. False when the table is full (the user is told).
    bool FuegeBildHinzu();
    void Cmd_Add_Click() { (void)FuegeBildHinzu(); }
    // A drop: the files of its file list, in order; no file list gives an empty list.
    void Cbo_URLs_OLEDragDrop(const QStringList& dateien);
    void Text2_OLEDragDrop(const QStringList& dateien);
    void CmdSucheDatei_Click();
    void Cmd_Export_Click();
    void Cmd_Startbild_Click();
    void CmdMin_Click();
    void Cmd_Full_Click();
    void cmdDieseAnsicht_Click();
    void Command1_Click();
    void VScroll1_Change(int32_t wert);
    void HotspotX_Click(int32_t index);
    void checkZoom(const QString& wort);
    void ZeigeEigenschaften();
    void Picture1_Resize(int32_t breite, int32_t hoehe);
    void Picture1_MouseDown(int16_t button, int16_t shift, float x, float y);
    void Picture1_MouseMove(int16_t button, int16_t shift, float x, float y);
    void Picture1_MouseUp(int16_t button, int16_t shift, float x, float y);
    void TimerMoveAuto_Timer();
    void MachGrau(int32_t n);

    // The largest index of the control's picture table.
    static constexpr int32_t kLetztesBild = 200;
    // The largest index an add may reach: the table's, or less where a host keeps fewer pictures
    // (a page record keeps 21 per panorama).
    int32_t LetztesBild = kLetztesBild;
    // While set, `LadeURL` loads nothing: a host that fills or adds several pictures in one go
    // loads only the one shown at the end.
    bool LadeSperre = false;

protected:
    void SelectionChanged() override;

private:
    [[nodiscard]] double getippt(const QString& text) const;
    [[nodiscard]] int32_t Geste(int16_t button) const;
    [[nodiscard]] int32_t Zahl(const QString& name, int32_t sonst = 0);
    void ErsteFuellung();
    void LeereListen();
    void HaengeAn(const QString& name);
    void WaehleCbo_URLs(int32_t index);
    void SetzeBildname(int32_t index, const QString& name);
    void Loesche();
    void NeueAnsichtsgroesse();
    void ZoomeAufRechteck(float x, float y);
    void DefiniereHotspot();
    void Hover(float x, float y);
    void Folge(int32_t hotspot);

    Seitenart mArt;
    QPointer<QObject> mGefuellt;  // the control the lists and fields show
    std::unique_ptr<imaging::Nebenlesung> mLesung;
    platform::HBitmap mPicture1;
    platform::HBitmap mImage1;
};

// A number with one leading blank when it is zero or positive (the page's number-to-text rule
// for the zoom and time fields).
[[nodiscard]] QString MitBlank(int64_t zahl);

}  // namespace panorama
