#pragma once
// The windows of the panorama control's two property pages, thin over `Seitenlogik`: every Qt
// signal hands the edit to the handler of that name and then shows the page's state again
// (`Aktualisiere`, the one refresh). A host gives the page its selection through `Logik()`
// (`SetzeSelectedControls`), its language and its message box; the panorama dialog of the page
// editor embeds the same windows.

#include <array>
#include <functional>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include "controls/panorama/Seitenlogik.h"

namespace panorama {

// The preview box: shows the page's drawing and the zoom rectangle's edges and hands its mouse
// and its size to the page.
class Vorschau : public QWidget {
public:
    explicit Vorschau(Seitenlogik& logik, QWidget* eltern);
    std::function<void(int16_t art, int16_t button, int16_t shift, float x, float y)> Maus;  // art 0 down, 1 move, 2 up
    std::function<void(int32_t breite, int32_t hoehe)> Groesse;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    Seitenlogik& mLogik;
};

class PropertyPage : public QWidget {
    Seitenlogik mLogik;  // first: the controls below show it

public:
    explicit PropertyPage(Seitenart art, QWidget* eltern = nullptr);
    PropertyPage(const PropertyPage&) = delete;
    PropertyPage& operator=(const PropertyPage&) = delete;

    [[nodiscard]] Seitenlogik& Logik() { return mLogik; }
    // Shows the page's state in its controls.
    void Aktualisiere();
    // The page's label with this design text, for a host that words it in its language; none
    // when the page has no such label.
    [[nodiscard]] QLabel* Beschriftung(const QString& designtext) const;

    // Controls under the names of the page design; rows beyond the page's count stay hidden.
    QComboBox Cbo_URLs;
    QLineEdit Text2;
    QPushButton Cmd_Add;        // PropertyPage2
    QToolButton CmdSucheDatei;  // PropertyPage1
    Vorschau Picture1;
    QPushButton CmdHotspot;
    QLineEdit Text1;
    QLabel Label6;
    QPushButton Cmd_Export, Cmd_Startbild, CmdMin, Cmd_Full;
    QPushButton cmdDieseAnsicht, Command1;  // PropertyPage1
    QGroupBox Frame4;
    std::array<QRadioButton, 9> HotspotX;
    std::array<QLineEdit, 9> Txt_X1, Txt_X2, Txt_Y1, Txt_Y2;
    std::array<QComboBox, 9> Cbo_Hotspot;
    QScrollBar VScroll1;  // PropertyPage1
    QLineEdit Txt_Timebild;
    QComboBox Cbo_TimeBild;
    QComboBox CMB_ZoomStartwerte;
    QLineEdit txtX_Startwert, txtY_Startwert;  // PropertyPage1
    QCheckBox Check360;
    std::array<QToolButton, 5> OptLeftMouse, OptRightMouse;  // PropertyPage1
    QTimer TimerMoveAuto;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Runs a handler, then shows the result.
    void Tu(const std::function<void()>& handler);
    void Verbinde();
    void Anordnen();

    QButtonGroup mLinks, mRechts, mZeilen;
    std::vector<QLabel*> mBeschriftungen;
};

}  // namespace panorama
