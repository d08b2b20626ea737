#pragma once
// `Panorbit`: the panorama control of the library `spherama`. It shows one picture of its
// picture list (up to 201 pictures, each with nine hotspots that lead to other pictures, a start
// view and an optional timed step) stretched onto its surface, pans while the left button is
// held, zooms with its toggles, to a rectangle dragged with the right button or through its zoom
// box, jumps on a hotspot click, plays timed sequences and lets snow fall over a still view. The
// properties of the current picture mirror its record and write through to it; the whole list
// lives in the property bag and in the export and import file.
//
// Pictures load from local files (a path, or a file URL) after 200 ms, and from http and https
// addresses without blocking, with a time-out and a size cap. Window handlers are plain methods
// named after their events; the Qt events only forward to them.

#include <functional>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QToolButton>

#include "controls/host/Bildwerte.h"
#include "controls/host/Steuerelement.h"
#include "controls/panorama/Ansicht.h"
#include "controls/panorama/Bildliste.h"
#include "controls/panorama/Schnee.h"
#include "controls/panorama/Vollbild.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace imaging {
class Nebenlesung;
}

namespace panorama {

class Panorbit : public steuerung::Steuerelement {
    Q_OBJECT
    Q_PROPERTY(platform::PicturePtr Picture READ Picture WRITE SetPicture)
    // The let of `Picture`, which the contract binds apart from its set.
    Q_PROPERTY(platform::PicturePtr PictureLet READ Picture WRITE PictureLet)
    Q_PROPERTY(QString PictureFromURL READ PictureFromURL WRITE SetPictureFromURL)
    Q_PROPERTY(qint32 Hotspot1_X1 READ Hotspot1_X1 WRITE SetHotspot1_X1)
    Q_PROPERTY(qint32 Hotspot1_X2 READ Hotspot1_X2 WRITE SetHotspot1_X2)
    Q_PROPERTY(qint32 Hotspot1_Y1 READ Hotspot1_Y1 WRITE SetHotspot1_Y1)
    Q_PROPERTY(qint32 Hotspot1_Y2 READ Hotspot1_Y2 WRITE SetHotspot1_Y2)
    Q_PROPERTY(qint32 Hotspot2_X1 READ Hotspot2_X1 WRITE SetHotspot2_X1)
    Q_PROPERTY(qint32 Hotspot2_X2 READ Hotspot2_X2 WRITE SetHotspot2_X2)
    Q_PROPERTY(qint32 Hotspot2_Y1 READ Hotspot2_Y1 WRITE SetHotspot2_Y1)
    Q_PROPERTY(qint32 Hotspot2_Y2 READ Hotspot2_Y2 WRITE SetHotspot2_Y2)
    Q_PROPERTY(qint32 Hotspot3_X1 READ Hotspot3_X1 WRITE SetHotspot3_X1)
    Q_PROPERTY(qint32 Hotspot3_X2 READ Hotspot3_X2 WRITE SetHotspot3_X2)
    Q_PROPERTY(qint32 Hotspot3_Y1 READ Hotspot3_Y1 WRITE SetHotspot3_Y1)
    Q_PROPERTY(qint32 Hotspot3_Y2 READ Hotspot3_Y2 WRITE SetHotspot3_Y2)
    Q_PROPERTY(qint32 Hotspot4_X1 READ Hotspot4_X1 WRITE SetHotspot4_X1)
    Q_PROPERTY(qint32 Hotspot4_X2 READ Hotspot4_X2 WRITE SetHotspot4_X2)
    Q_PROPERTY(qint32 Hotspot4_Y1 READ Hotspot4_Y1 WRITE SetHotspot4_Y1)
    Q_PROPERTY(qint32 Hotspot4_Y2 READ Hotspot4_Y2 WRITE SetHotspot4_Y2)
    Q_PROPERTY(qint32 Hotspot5_X1 READ Hotspot5_X1 WRITE SetHotspot5_X1)
    Q_PROPERTY(qint32 Hotspot5_X2 READ Hotspot5_X2 WRITE SetHotspot5_X2)
    Q_PROPERTY(qint32 Hotspot5_Y1 READ Hotspot5_Y1 WRITE SetHotspot5_Y1)
    Q_PROPERTY(qint32 Hotspot5_Y2 READ Hotspot5_Y2 WRITE SetHotspot5_Y2)
    Q_PROPERTY(qint32 Hotspot6_X1 READ Hotspot6_X1 WRITE SetHotspot6_X1)
    Q_PROPERTY(qint32 Hotspot6_X2 READ Hotspot6_X2 WRITE SetHotspot6_X2)
    Q_PROPERTY(qint32 Hotspot6_Y1 READ Hotspot6_Y1 WRITE SetHotspot6_Y1)
    Q_PROPERTY(qint32 Hotspot6_Y2 READ Hotspot6_Y2 WRITE SetHotspot6_Y2)
    Q_PROPERTY(qint32 Hotspot7_X1 READ Hotspot7_X1 WRITE SetHotspot7_X1)
    Q_PROPERTY(qint32 Hotspot7_X2 READ Hotspot7_X2 WRITE SetHotspot7_X2)
    Q_PROPERTY(qint32 Hotspot7_Y1 READ Hotspot7_Y1 WRITE SetHotspot7_Y1)
    Q_PROPERTY(qint32 Hotspot7_Y2 READ Hotspot7_Y2 WRITE SetHotspot7_Y2)
    Q_PROPERTY(qint32 Hotspot8_X1 READ Hotspot8_X1 WRITE SetHotspot8_X1)
    Q_PROPERTY(qint32 Hotspot8_X2 READ Hotspot8_X2 WRITE SetHotspot8_X2)
    Q_PROPERTY(qint32 Hotspot8_Y1 READ Hotspot8_Y1 WRITE SetHotspot8_Y1)
    Q_PROPERTY(qint32 Hotspot8_Y2 READ Hotspot8_Y2 WRITE SetHotspot8_Y2)
    Q_PROPERTY(qint32 Hotspot9_X1 READ Hotspot9_X1 WRITE SetHotspot9_X1)
    Q_PROPERTY(qint32 Hotspot9_X2 READ Hotspot9_X2 WRITE SetHotspot9_X2)
    Q_PROPERTY(qint32 Hotspot9_Y1 READ Hotspot9_Y1 WRITE SetHotspot9_Y1)
    Q_PROPERTY(qint32 Hotspot9_Y2 READ Hotspot9_Y2 WRITE SetHotspot9_Y2)
    Q_PROPERTY(QString Hotspot1_URLName READ Hotspot1_URLName WRITE SetHotspot1_URLName)
    Q_PROPERTY(QString Hotspot2_URLName READ Hotspot2_URLName WRITE SetHotspot2_URLName)
    Q_PROPERTY(QString Hotspot3_URLName READ Hotspot3_URLName WRITE SetHotspot3_URLName)
    Q_PROPERTY(QString Hotspot4_URLName READ Hotspot4_URLName WRITE SetHotspot4_URLName)
    Q_PROPERTY(QString Hotspot5_URLName READ Hotspot5_URLName WRITE SetHotspot5_URLName)
    Q_PROPERTY(QString Hotspot6_URLName READ Hotspot6_URLName WRITE SetHotspot6_URLName)
    Q_PROPERTY(QString Hotspot7_URLName READ Hotspot7_URLName WRITE SetHotspot7_URLName)
    Q_PROPERTY(QString Hotspot8_URLName READ Hotspot8_URLName WRITE SetHotspot8_URLName)
    Q_PROPERTY(QString Hotspot9_URLName READ Hotspot9_URLName WRITE SetHotspot9_URLName)
    Q_PROPERTY(QString Zoom_Startwert READ Zoom_Startwert WRITE SetZoom_Startwert)
    Q_PROPERTY(bool X360 READ X360 WRITE SetX360)
    Q_PROPERTY(bool ShowErrors READ ShowErrors WRITE SetShowErrors)
    Q_PROPERTY(qint32 URL_Index READ URL_Index WRITE SetURL_Index)
    Q_PROPERTY(qint32 URL_Count READ URL_Count WRITE SetURL_Count)
    Q_PROPERTY(bool StartExport READ StartExport WRITE SetStartExport)
    Q_PROPERTY(QString Ex_Im_port_File READ Ex_Im_port_File WRITE SetEx_Im_port_File)
    Q_PROPERTY(bool StartImport READ StartImport WRITE SetStartImport)
    Q_PROPERTY(QString AlternativerPfad READ AlternativerPfad WRITE SetAlternativerPfad)
    Q_PROPERTY(qint32 Next_Time READ Next_Time WRITE SetNext_Time)
    Q_PROPERTY(qint32 Next_URLName READ Next_URLName WRITE SetNext_URLName)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE SetAutoRedraw)
    Q_PROPERTY(bool NoEdit READ NoEdit WRITE SetNoEdit)
    Q_PROPERTY(bool Autopan READ Autopan WRITE SetAutopan)
    Q_PROPERTY(qint32 X_Startwert READ X_Startwert WRITE SetX_Startwert)
    Q_PROPERTY(qint32 Y_Startwert READ Y_Startwert WRITE SetY_Startwert)

public:
    explicit Panorbit(QWidget* container = nullptr);
    ~Panorbit() override;
    Panorbit(const Panorbit&) = delete;
    Panorbit& operator=(const Panorbit&) = delete;

    [[nodiscard]] const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override;
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override;
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override;

    // Picture: set shows it at the start zoom (`Zoom_Startwert`); let only stores it.
    [[nodiscard]] platform::PicturePtr Picture() const { return mPicture; }
    void SetPicture(platform::PicturePtr bild);
    void PictureLet(platform::PicturePtr bild);
    [[nodiscard]] QString PictureFromURL() const { return mPictureFromURL; }
    void SetPictureFromURL(const QString& name);

    [[nodiscard]] qint32 Hotspot1_X1() const { return mKoord[0][0]; }
    void SetHotspot1_X1(qint32 w) { SetzeKoordinate(1, 0, w); }
    [[nodiscard]] qint32 Hotspot1_X2() const { return mKoord[0][1]; }
    void SetHotspot1_X2(qint32 w) { SetzeKoordinate(1, 1, w); }
    [[nodiscard]] qint32 Hotspot1_Y1() const { return mKoord[0][2]; }
    void SetHotspot1_Y1(qint32 w) { SetzeKoordinate(1, 2, w); }
    [[nodiscard]] qint32 Hotspot1_Y2() const { return mKoord[0][3]; }
    void SetHotspot1_Y2(qint32 w) { SetzeKoordinate(1, 3, w); }
    [[nodiscard]] qint32 Hotspot2_X1() const { return mKoord[1][0]; }
    void SetHotspot2_X1(qint32 w) { SetzeKoordinate(2, 0, w); }
    [[nodiscard]] qint32 Hotspot2_X2() const { return mKoord[1][1]; }
    void SetHotspot2_X2(qint32 w) { SetzeKoordinate(2, 1, w); }
    [[nodiscard]] qint32 Hotspot2_Y1() const { return mKoord[1][2]; }
    void SetHotspot2_Y1(qint32 w) { SetzeKoordinate(2, 2, w); }
    [[nodiscard]] qint32 Hotspot2_Y2() const { return mKoord[1][3]; }
    void SetHotspot2_Y2(qint32 w) { SetzeKoordinate(2, 3, w); }
    [[nodiscard]] qint32 Hotspot3_X1() const { return mKoord[2][0]; }
    void SetHotspot3_X1(qint32 w) { SetzeKoordinate(3, 0, w); }
    [[nodiscard]] qint32 Hotspot3_X2() const { return mKoord[2][1]; }
    void SetHotspot3_X2(qint32 w) { SetzeKoordinate(3, 1, w); }
    [[nodiscard]] qint32 Hotspot3_Y1() const { return mKoord[2][2]; }
    void SetHotspot3_Y1(qint32 w) { SetzeKoordinate(3, 2, w); }
    [[nodiscard]] qint32 Hotspot3_Y2() const { return mKoord[2][3]; }
    void SetHotspot3_Y2(qint32 w) { SetzeKoordinate(3, 3, w); }
    [[nodiscard]] qint32 Hotspot4_X1() const { return mKoord[3][0]; }
    void SetHotspot4_X1(qint32 w) { SetzeKoordinate(4, 0, w); }
    [[nodiscard]] qint32 Hotspot4_X2() const { return mKoord[3][1]; }
    void SetHotspot4_X2(qint32 w) { SetzeKoordinate(4, 1, w); }
    [[nodiscard]] qint32 Hotspot4_Y1() const { return mKoord[3][2]; }
    void SetHotspot4_Y1(qint32 w) { SetzeKoordinate(4, 2, w); }
    [[nodiscard]] qint32 Hotspot4_Y2() const { return mKoord[3][3]; }
    void SetHotspot4_Y2(qint32 w) { SetzeKoordinate(4, 3, w); }
    [[nodiscard]] qint32 Hotspot5_X1() const { return mKoord[4][0]; }
    void SetHotspot5_X1(qint32 w) { SetzeKoordinate(5, 0, w); }
    [[nodiscard]] qint32 Hotspot5_X2() const { return mKoord[4][1]; }
    void SetHotspot5_X2(qint32 w) { SetzeKoordinate(5, 1, w); }
    [[nodiscard]] qint32 Hotspot5_Y1() const { return mKoord[4][2]; }
    void SetHotspot5_Y1(qint32 w) { SetzeKoordinate(5, 2, w); }
    [[nodiscard]] qint32 Hotspot5_Y2() const { return mKoord[4][3]; }
    void SetHotspot5_Y2(qint32 w) { SetzeKoordinate(5, 3, w); }
    [[nodiscard]] qint32 Hotspot6_X1() const { return mKoord[5][0]; }
    void SetHotspot6_X1(qint32 w) { SetzeKoordinate(6, 0, w); }
    [[nodiscard]] qint32 Hotspot6_X2() const { return mKoord[5][1]; }
    void SetHotspot6_X2(qint32 w) { SetzeKoordinate(6, 1, w); }
    [[nodiscard]] qint32 Hotspot6_Y1() const { return mKoord[5][2]; }
    void SetHotspot6_Y1(qint32 w) { SetzeKoordinate(6, 2, w); }
    [[nodiscard]] qint32 Hotspot6_Y2() const { return mKoord[5][3]; }
    void SetHotspot6_Y2(qint32 w) { SetzeKoordinate(6, 3, w); }
    [[nodiscard]] qint32 Hotspot7_X1() const { return mKoord[6][0]; }
    void SetHotspot7_X1(qint32 w) { SetzeKoordinate(7, 0, w); }
    [[nodiscard]] qint32 Hotspot7_X2() const { return mKoord[6][1]; }
    void SetHotspot7_X2(qint32 w) { SetzeKoordinate(7, 1, w); }
    [[nodiscard]] qint32 Hotspot7_Y1() const { return mKoord[6][2]; }
    void SetHotspot7_Y1(qint32 w) { SetzeKoordinate(7, 2, w); }
    [[nodiscard]] qint32 Hotspot7_Y2() const { return mKoord[6][3]; }
    void SetHotspot7_Y2(qint32 w) { SetzeKoordinate(7, 3, w); }
    [[nodiscard]] qint32 Hotspot8_X1() const { return mKoord[7][0]; }
    void SetHotspot8_X1(qint32 w) { SetzeKoordinate(8, 0, w); }
    [[nodiscard]] qint32 Hotspot8_X2() const { return mKoord[7][1]; }
    void SetHotspot8_X2(qint32 w) { SetzeKoordinate(8, 1, w); }
    [[nodiscard]] qint32 Hotspot8_Y1() const { return mKoord[7][2]; }
    void SetHotspot8_Y1(qint32 w) { SetzeKoordinate(8, 2, w); }
    [[nodiscard]] qint32 Hotspot8_Y2() const { return mKoord[7][3]; }
    void SetHotspot8_Y2(qint32 w) { SetzeKoordinate(8, 3, w); }
    [[nodiscard]] qint32 Hotspot9_X1() const { return mKoord[8][0]; }
    void SetHotspot9_X1(qint32 w) { SetzeKoordinate(9, 0, w); }
    [[nodiscard]] qint32 Hotspot9_X2() const { return mKoord[8][1]; }
    void SetHotspot9_X2(qint32 w) { SetzeKoordinate(9, 1, w); }
    [[nodiscard]] qint32 Hotspot9_Y1() const { return mKoord[8][2]; }
    void SetHotspot9_Y1(qint32 w) { SetzeKoordinate(9, 2, w); }
    [[nodiscard]] qint32 Hotspot9_Y2() const { return mKoord[8][3]; }
    void SetHotspot9_Y2(qint32 w) { SetzeKoordinate(9, 3, w); }
    [[nodiscard]] QString Hotspot1_URLName() const { return Ziel(1); }
    void SetHotspot1_URLName(const QString& w) { SetzeZiel(1, w); }
    [[nodiscard]] QString Hotspot2_URLName() const { return Ziel(2); }
    void SetHotspot2_URLName(const QString& w) { SetzeZiel(2, w); }
    [[nodiscard]] QString Hotspot3_URLName() const { return Ziel(3); }
    void SetHotspot3_URLName(const QString& w) { SetzeZiel(3, w); }
    [[nodiscard]] QString Hotspot4_URLName() const { return Ziel(4); }
    void SetHotspot4_URLName(const QString& w) { SetzeZiel(4, w); }
    [[nodiscard]] QString Hotspot5_URLName() const { return Ziel(5); }
    void SetHotspot5_URLName(const QString& w) { SetzeZiel(5, w); }
    [[nodiscard]] QString Hotspot6_URLName() const { return Ziel(6); }
    void SetHotspot6_URLName(const QString& w) { SetzeZiel(6, w); }
    [[nodiscard]] QString Hotspot7_URLName() const { return Ziel(7); }
    void SetHotspot7_URLName(const QString& w) { SetzeZiel(7, w); }
    [[nodiscard]] QString Hotspot8_URLName() const { return Ziel(8); }
    void SetHotspot8_URLName(const QString& w) { SetzeZiel(8, w); }
    [[nodiscard]] QString Hotspot9_URLName() const { return Ziel(9); }
    void SetHotspot9_URLName(const QString& w) { SetzeZiel(9, w); }
    [[nodiscard]] QString Zoom_Startwert() const { return mZoomStartwert; }
    void SetZoom_Startwert(const QString& w);
    [[nodiscard]] bool X360() const { return mX360; }
    void SetX360(bool w);
    [[nodiscard]] bool ShowErrors() const { return mShowErrors; }
    void SetShowErrors(bool w);
    [[nodiscard]] qint32 URL_Index() const { return mListe.URL_Index(); }
    void SetURL_Index(qint32 i);
    [[nodiscard]] qint32 URL_Count() const { return mListe.URL_Count(); }
    void SetURL_Count(qint32 n);
    [[nodiscard]] bool StartExport() const { return mStartExport; }
    void SetStartExport(bool w);
    [[nodiscard]] QString Ex_Im_port_File() const { return mExImportFile; }
    void SetEx_Im_port_File(const QString& w);
    [[nodiscard]] bool StartImport() const { return mStartImport; }
    void SetStartImport(bool w);
    [[nodiscard]] QString AlternativerPfad() const { return mAlternativerPfad; }
    void SetAlternativerPfad(const QString& w);
    [[nodiscard]] qint32 Next_Time() const { return mNextTime; }
    void SetNext_Time(qint32 w);
    [[nodiscard]] qint32 Next_URLName() const { return mNextURLName; }
    void SetNext_URLName(qint32 w);
    [[nodiscard]] bool AutoRedraw() const { return mAutoRedraw; }
    void SetAutoRedraw(bool w);
    [[nodiscard]] bool NoEdit() const { return mNoEdit; }
    void SetNoEdit(bool w);
    // The slow drift of a page's panorama in play mode, as the web album's: one surface pixel
    // per step across the picture, around without end where it wraps, else turning at its ends.
    // It holds still while the pointer is over the control (hotspots, mouse panning), while the
    // snow falls and before the picture is in. Not kept in the property bag; off on a new control.
    [[nodiscard]] bool Autopan() const { return mAutopan; }
    void SetAutopan(bool w);
    void Drift_Timer();
    [[nodiscard]] qint32 X_Startwert() const { return mXStartwert; }
    void SetX_Startwert(qint32 w);
    [[nodiscard]] qint32 Y_Startwert() const { return mYStartwert; }
    void SetY_Startwert(qint32 w);

    Q_INVOKABLE void checkZoom(QString& Z_Typ);
    Q_INVOKABLE void SaveInUrl();
    Q_INVOKABLE void CancelAsyncRead(QVariant Property = {});
    Q_INVOKABLE void ShowHot(qint16, qint16, qint16, qint16) {}

    // Handlers, callable without events.
    void TimerMoveAuto_Timer();
    void tmrRezise_Timer();
    void tmrPicLoad_Timer();
    void tmrPicread_Timer();
    void Timer1_Timer();
    void Next_Picture_Timer();
    void TmrSnow_Timer();
    void Tmr_Text1_Timer();
    void Text1_Change();
    void Combo1_Click();
    void Check1_Click();
    void Cmd_All_Click();
    void Fullscreen_Click();
    void Cmd_r_Click();
    void Cmd_V_Click();
    void Cmd_VollBild_Click();
    // The full-screen window, once it has been opened.
    [[nodiscard]] Vollbild* Frm_Vollbild() const { return mVollbild; }
    void UserControl_MouseDown(qint16 button, qint16 shift, float x, float y);
    void UserControl_MouseMove(qint16 button, qint16 shift, float x, float y);
    void UserControl_MouseUp(qint16 button, qint16 shift, float x, float y);
    void UserControl_KeyDown(qint16 keyCode, qint16 shift);
    void UserControl_Paint();
    void ZeichneHotspot(int32_t n, int32_t k);

    // Where messages go (a message box by default; tests collect them): text and title.
    std::function<void(const QString& text, const QString& titel)> Meldung;
    // Largest picture fetched from the network, and the wait for it.
    static constexpr qint64 kGroessterAbruf = qint64{64} << 20;
    static constexpr int kAbrufZeitMs = 15000;

    // For tests and drawing.
    [[nodiscard]] const Ansicht& Sicht() const { return mAnsicht; }
    [[nodiscard]] Ansicht& Sicht() { return mAnsicht; }
    [[nodiscard]] const Bildliste& Liste() const { return mListe; }
    [[nodiscard]] const platform::HBitmap& Flaeche() const { return mFlaeche; }
    [[nodiscard]] const Schnee& SchneeZustand() const { return mSchnee; }
    [[nodiscard]] int Zeiger() const { return mZeiger; }
    [[nodiscard]] int32_t HotspotUnderMouse() const { return mHotspotUnderMouse; }
    [[nodiscard]] bool StartupDone() const { return mStartupDone; }
    [[nodiscard]] bool TimedStep() const { return mTimedStep; }
    QComboBox Combo1;
    QLineEdit Text1;
    QToolButton Check1, ChkZoomPlus, ChkZoomMinus, Fullscreen, Cmd_All, Cmd_r, Cmd_V, Cmd_VollBild;
    QTimer TimerMoveAuto, tmrRezise, tmrPicLoad, tmrPicread, Timer1, Next_Picture, TmrSnow, Tmr_Text1, tmrDrift;

signals:
    void HotSpotClick(qint32& HotspotIndex, qint32& URLIndex, QString& URLName);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void Click();
    void DblClick();

protected:
    // The messages of its own, the tool bar's tips and the full-screen caption follow.
    void spracheGeaendert() override { beschrifte(); }
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void melde(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }
    void SetzeKoordinate(int32_t n, int feld, qint32 wert);
    [[nodiscard]] QString Ziel(int32_t n) const;
    void SetzeZiel(int32_t n, const QString& text);
    void FuelleCombo1();
    void WaehleCombo1(int32_t i);
    // The zoom set and checked in the mode ("Min", "Full", "min"), the view from the top left.
    void Zoome(int32_t prozent, const char* modus);
    void ZeigeZoom();
    void Loesche();
    void SchneeAus();
    void BildGeladen();
    void AbrufFertig();
    void SetzeZeiger(int wert);
    void ZeigeFehler(const QString& text, const QString& titel) const;
    [[nodiscard]] QString Text(const char* deutsch, const char* englisch) const;
    // The tool bar's tips and the full-screen window's caption in the control's language.
    void beschrifte();
    [[nodiscard]] Hotspots Rechtecke() const;
    [[nodiscard]] QString Dateipfad(const QString& name) const;
    void PasseFlaecheAn();
    // The surface's and the picture's current sizes into the view, before any zoom computation.
    void Groessen();

    Bildliste mListe;
    Ansicht mAnsicht;
    Schnee mSchnee;
    platform::HBitmap mFlaeche;
    platform::HBitmap mBild;  // the current picture, 32 bits, rows top-down
    platform::PicturePtr mPicture;

    qint32 mKoord[9][4] = {};  // X1, X2, Y1, Y2 of hotspots 1 to 9
    qint32 mZiel14[4] = {-1, -1, -1, -1};
    QString mZiel59[5] = {"0", "0", "0", "0", "0"};
    QString mZoomStartwert = "0";
    QString mPictureFromURL;
    QString mExImportFile;
    QString mAlternativerPfad;
    qint32 mXStartwert = 0, mYStartwert = 0, mNextTime = 0, mNextURLName = 0;
    bool mX360 = false, mShowErrors = false, mStartExport = false, mStartImport = false;
    bool mAutoRedraw = false, mNoEdit = false, mAutopan = false;
    int32_t mDriftRichtung = 1;

    bool mStartupDone = false;
    bool mTimedStep = false;
    int32_t mDownX = 0, mDownY = 0;
    int32_t mHotspotUnderMouse = 0;
    int32_t mHotspotJumped = 0;
    int mZeiger = 0;
    imaging::Nebenlesung* mDateilesung;  // the picture being read, of a file or fetched
    QNetworkAccessManager* mNetz = nullptr;
    QPointer<QNetworkReply> mAbruf;
    QPointer<Vollbild> mVollbild;
    QRect mBand;  // the rubber band of a right-button drag
};

}  // namespace panorama
