/*
 * Shows the state of a Seitenlogik object in Qt widgets and feeds the user's input back to it.
 * Widget signals, the timer and the preview's mouse and size callbacks mostly run through Tu,
 * which calls one handler of mLogik and then Aktualisiere, which copies the state back into the
 * widgets. The state that counts is in mLogik; the widgets only mirror it. One class serves two
 * page layouts, picked by IstSeite1. Construction has a fixed order: Anordnen places the widgets,
 * Verbinde connects them, then the logic gets the preview size and the first refresh follows.
 */
#include "controls/panorama/PropertyPage.h"
#include "platform/Bildschirm.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QUrl>

#include "controls/host/Meldungsfenster.h"

namespace panorama {

namespace {

// The pan and held-zoom timer asks for 1 ms; shorter timers than this run at this.
constexpr int kTakt = 15;
constexpr int kZeilenhoehe = 19;  // 290 twips
constexpr int kZeilenfelder = 54;  // where a hotspot row's coordinate fields start

// Packs buttons into bits: left 1, right 2, middle 4, so left and middle held together give 5. Any
// other button adds nothing, so a press of one arrives as 0.
int16_t Knoepfe(Qt::MouseButtons b)
{
    return static_cast<int16_t>(((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0)
                                | ((b & Qt::MiddleButton) ? 4 : 0));
}

// Same scheme for the keys: Shift 1, Ctrl 2, Alt 4, so Ctrl with Alt gives 6.
int16_t Tasten(Qt::KeyboardModifiers m)
{
    return static_cast<int16_t>(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0)
                                | ((m & Qt::AltModifier) ? 4 : 0));
}

// Turns the pointer number kept by the logic into a Qt cursor; a number without a case of its own
// gives the plain arrow.
QCursor Zeigerform(int zeiger)
{
    switch (zeiger) {
    case kZeigerVerschieben:
        return Qt::SizeAllCursor;
    case kZeigerFrage:
        return Qt::WhatsThisCursor;
    case kZeigerHand:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The local files of a drop's file list, in its order; none when the data holds no file list.
QStringList Dateien(const QMimeData* daten)
{
    QStringList dateien;
    if (daten && daten->hasUrls())
        for (const QUrl& url : daten->urls())
            if (url.isLocalFile())
                dateien.append(url.toLocalFile());
    return dateien;
}

// Writes the text only if it differs. setText moves the caret to the end, so rewriting the same
// text after each keystroke would throw the caret out of the middle of a word being edited.
void Zeige(QLineEdit& feld, const QString& text)
{
    if (feld.text() != text) {
        const QSignalBlocker sperre(feld);
        feld.setText(text);
    }
}

// Brings a combo box in line with its list. Empty entries are shown as ohneNamen: the entries ""
// and "a" with "(no name)" appear as "(no name)" and "a". The positions stay the same, so an index
// from the box is also an index into liste.eintraege.
void Zeige(QComboBox& box, const Auswahlliste& liste, const QString& ohneNamen)
{
    const QSignalBlocker sperre(box);
    QStringList anzeige;
    for (const QString& e : liste.eintraege)
        anzeige.append(e.isEmpty() ? ohneNamen : e);
    // The items are rebuilt only when they differ from what the box already holds, since this runs
    // on every refresh.
    QStringList jetzt;
    for (int i = 0; i < box.count(); ++i)
        jetzt.append(box.itemText(i));
    if (jetzt != anzeige) {
        box.clear();
        box.addItems(anzeige);
    }
    // The index goes first, because setting it on an editable box also replaces the edit text; the
    // text below then has the last word. The placeholder serves boxes that are not editable and
    // have no current entry (index -1).
    box.setCurrentIndex(liste.index);
    box.setPlaceholderText(liste.text);
    // Typed text need not match an entry, so it is set apart from the index. The blocker covers
    // the box but not its line edit; that is harmless to the handler, which listens to textEdited,
    // a signal that setting text from code does not emit.
    if (box.isEditable() && box.currentText() != liste.text)
        box.setEditText(liste.text);
}

}  // namespace

// ---- preview ------------------------------------------------------------------------------------

Vorschau::Vorschau(Seitenlogik& logik, QWidget* eltern) : QWidget(eltern), mLogik(logik)
{
    // Without tracking, Qt reports moves only while a button is held. With it, plain hovering also
    // reaches the logic, as a move with button value 0.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Vorschau::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    // The QImage wraps the bitmap's own memory without copying, so the bitmap has to stay alive
    // until drawImage returns. The stride is passed because rows may be longer than width times
    // four bytes. With no bitmap, only the lines are drawn.
    if (const platform::HBitmap& b = mLogik.Picture1())
        maler.drawImage(0, 0, QImage(b->Daten(), b->Breite(), b->Hoehe(), static_cast<qsizetype>(b->Stride()),
                                     QImage::Format_RGB32));
    if (mLogik.LinienSichtbar) {
        maler.setPen(palette().color(QPalette::WindowText));
        for (const QLine& l : {mLogik.Line1, mLogik.Line2, mLogik.Line3, mLogik.Line4})
            maler.drawLine(l);
    }
}

void Vorschau::resizeEvent(QResizeEvent*)
{
    // Maus and Groesse are empty until Verbinde fills them, so events that come earlier are
    // dropped.
    if (Groesse)
        Groesse(width(), height());
}

void Vorschau::mousePressEvent(QMouseEvent* e)
{
    // Press and release pass button(), the one button that changed; a move passes buttons(), all
    // those held. With left held and right then pressed, the press reports 2 and the next move 3.
    if (Maus)
        Maus(0, Knoepfe(e->button()), Tasten(e->modifiers()), static_cast<float>(e->position().x()),
             static_cast<float>(e->position().y()));
}

void Vorschau::mouseMoveEvent(QMouseEvent* e)
{
    if (Maus)
        Maus(1, Knoepfe(e->buttons()), Tasten(e->modifiers()), static_cast<float>(e->position().x()),
             static_cast<float>(e->position().y()));
}

void Vorschau::mouseReleaseEvent(QMouseEvent* e)
{
    if (Maus)
        Maus(2, Knoepfe(e->button()), Tasten(e->modifiers()), static_cast<float>(e->position().x()),
             static_cast<float>(e->position().y()));
}

// ---- page ---------------------------------------------------------------------------------------

PropertyPage::PropertyPage(Seitenart art, QWidget* eltern)
    : QWidget(eltern), mLogik(art), Picture1(mLogik, this), CmdHotspot(QStringLiteral("Hot"), &Picture1)
{
    setWindowTitle(mLogik.Caption());
    mLogik.Meldung = [this](const QString& text, const QString& titel) {
        steuerung::ZeigeMeldungsfenster(this, QMessageBox::Information, text, titel);
    };
    // Lets the logic ask for a refresh itself, besides the one that Tu does after a handler.
    mLogik.Zeige = [this] { Aktualisiere(); };
    TimerMoveAuto.setInterval(kTakt);
    Anordnen();
    // Has to follow Anordnen: the line edit of CMB_ZoomStartwerte exists only once the box is
    // editable, and the scroll bar's range is set before anyone listens to its value.
    Verbinde();
    // The preview has its size before the host hands the page a control, shown or not.
    mLogik.Picture1_Resize(Picture1.width(), Picture1.height());
    Aktualisiere();
}

// Sets up everything that stays fixed: parents, texts, sizes and which widgets belong to which
// page. Both pages own the full set of widgets, and those of the other page are merely hidden. The
// rows' positions are left to Aktualisiere.
void PropertyPage::Anordnen()
{
    const bool s1 = mLogik.IstSeite1();
    resize(640, 400);
    // Makes a label that its Qt parent owns and deletes. The first text is also kept as a
    // property, so that Beschriftung can still find the label after its visible text has changed.
    auto beschrifte = [this](const QString& text, int x, int y, int w, QWidget* eltern = nullptr) {
        auto* l = new QLabel(text, eltern ? eltern : this);
        l->setProperty("designtext", text);
        l->setGeometry(x, y, w, 18);
        mBeschriftungen.push_back(l);
    };
    for (QWidget* w : std::initializer_list<QWidget*>{&Cbo_URLs, &Text2, &Cmd_Add, &CmdSucheDatei, &Text1, &Label6,
                                                      &Cmd_Export, &Cmd_Startbild, &CmdMin, &Cmd_Full, &cmdDieseAnsicht,
                                                      &Command1, &Frame4, &VScroll1, &Txt_Timebild, &Cbo_TimeBild,
                                                      &CMB_ZoomStartwerte, &txtX_Startwert, &txtY_Startwert, &Check360})
        w->setParent(this);
    Cbo_URLs.setGeometry(10, 10, 330, 22);
    Cbo_URLs.setAcceptDrops(true);
    Cbo_URLs.installEventFilter(this);
    Text2.setGeometry(10, 36, 250, 22);
    Text2.setAcceptDrops(true);
    Text2.installEventFilter(this);
    Cmd_Add.setText(QStringLiteral("Add"));
    Cmd_Add.setGeometry(265, 36, 75, 22);
    // Cmd_Add and CmdSucheDatei start at the same spot; just one of them is visible on either
    // page.
    Cmd_Add.setVisible(!s1);
    CmdSucheDatei.setText(QStringLiteral("…"));
    CmdSucheDatei.setGeometry(265, 36, 24, 22);
    CmdSucheDatei.setVisible(s1);
    Picture1.setGeometry(10, 64, 330, 230);
    CmdHotspot.hide();
    // Mouse events over the hotspot marker go on to the preview beneath it, so a drag is not
    // interrupted when the pointer crosses the marker.
    CmdHotspot.setAttribute(Qt::WA_TransparentForMouseEvents);

    beschrifte(s1 ? QStringLiteral("Ansicht") : QStringLiteral("Zoom"), 10, 298, 50);
    Text1.setGeometry(10, 316, 50, 22);
    if (s1)
        Text1.setToolTip(QStringLiteral("Zoomfaktor in Prozent"));
    Label6.setGeometry(66, 316, 40, 22);
    CmdMin.setText(s1 ? QStringLiteral("◱") : QStringLiteral("Min"));
    CmdMin.setGeometry(110, 316, 45, 22);
    Cmd_Full.setText(s1 ? QStringLiteral("◰") : QStringLiteral("Füllend"));
    Cmd_Full.setGeometry(158, 316, 60, 22);
    Cmd_Startbild.setText(QStringLiteral("Startbild"));
    Cmd_Startbild.setGeometry(222, 316, 84, 22);
    Cmd_Export.setText(QStringLiteral("Export"));
    Cmd_Export.setGeometry(10, 346, 70, 22);
    cmdDieseAnsicht.setText(QStringLiteral("Diese Ansicht"));
    cmdDieseAnsicht.setGeometry(84, 346, 100, 22);
    cmdDieseAnsicht.setVisible(s1);
    Command1.setText(QStringLiteral("Hottis"));
    Command1.setGeometry(188, 346, 60, 22);
    Command1.setVisible(s1);

    // Hotspot rows: the frame shows three rows of PropertyPage1 at a time, all four of PropertyPage2.
    Frame4.setTitle(s1 ? QStringLiteral("Hotspot  X1, X2, Y1, Y2") : QString());
    // Without IstSeite1 the height is 4 * 19 + 26 = 102 pixels.
    Frame4.setGeometry(350, 4, 270, s1 ? platform::ZuPixel(1155) : 4 * kZeilenhoehe + 26);
    if (!s1) {
        beschrifte(QStringLiteral("Hotspot"), 2, 2, 50, &Frame4);
        // The headings use the same steps as the fields in Aktualisiere: X1 at 54, X2 at 90, Y1 at
        // 126, Y2 at 162 and URL at 198. Change both places together.
        int x = kZeilenfelder;
        for (const char* kopf : {"X1", "X2", "Y1", "Y2"}) {
            beschrifte(QString::fromLatin1(kopf), x, 2, 34, &Frame4);
            x += 36;
        }
        beschrifte(QStringLiteral("URL"), kZeilenfelder + 4 * 36, 2, 60, &Frame4);
    }
    // All nine rows get a parent, but only the first Zeilen() are shown here and connected in
    // Verbinde.
    for (int k = 0; k < 9; ++k) {
        const bool da = k < mLogik.Zeilen();
        std::array<QWidget*, 6> zeile{&HotspotX[k], &Txt_X1[k], &Txt_X2[k], &Txt_Y1[k], &Txt_Y2[k], &Cbo_Hotspot[k]};
        for (QWidget* w : zeile) {
            // The parent comes before setVisible, since showing a widget that has no parent would
            // open it as a window of its own. These widgets are members, so they must be destroyed
            // before Frame4, which deletes the children it still has.
            w->setParent(&Frame4);
            w->setVisible(da);
        }
        HotspotX[k].setText(QString::number(k + 1));
        mZeilen.addButton(&HotspotX[k], k);
        Txt_X1[k].setPlaceholderText(QStringLiteral("X1"));
        Txt_X2[k].setPlaceholderText(QStringLiteral("X2"));
        Txt_Y1[k].setPlaceholderText(QStringLiteral("Y1"));
        Txt_Y2[k].setPlaceholderText(QStringLiteral("Y2"));
    }
    VScroll1.setOrientation(Qt::Vertical);
    VScroll1.setRange(Seitenlogik::kVScrollMin, Seitenlogik::kVScrollMax);
    VScroll1.setGeometry(622, 12, 14, platform::ZuPixel(1155) - 10);
    VScroll1.setVisible(s1);

    // The blocks below hang on the frame's height. With the 102 pixel frame, bottom() is 4 + 102 -
    // 1 = 105, so zeitY is 113, startY 165 and gestenY 217.
    const int zeitY = Frame4.geometry().bottom() + 8;
    beschrifte(s1 ? QStringLiteral("Bildaufruf nach Zeit (Video animation)") : QStringLiteral("Nach Zeit nächstes Bild"),
               350, zeitY, 270);
    Txt_Timebild.setGeometry(350, zeitY + 20, 60, 22);
    beschrifte(QStringLiteral("ms"), 414, zeitY + 22, 22);
    Cbo_TimeBild.setGeometry(440, zeitY + 20, 180, 22);

    const int startY = zeitY + 52;
    beschrifte(s1 ? QStringLiteral("Start") : QStringLiteral("Zoom Startwert"), 350, startY, 120);
    CMB_ZoomStartwerte.setEditable(true);
    CMB_ZoomStartwerte.setGeometry(350, startY + 20, 80, 22);
    txtX_Startwert.setGeometry(436, startY + 20, 50, 22);
    txtY_Startwert.setGeometry(490, startY + 20, 50, 22);
    txtX_Startwert.setVisible(s1);
    txtY_Startwert.setVisible(s1);
    if (s1) {
        CMB_ZoomStartwerte.setToolTip(QStringLiteral("Zoomwert zum startzeitpunkt des Bildes"));
        txtX_Startwert.setToolTip(QStringLiteral("Startwert X"));
        txtY_Startwert.setToolTip(QStringLiteral("Startwert Y"));
        beschrifte(QStringLiteral("Bild"), 548, startY, 60);
    }
    Check360.setText(s1 ? QStringLiteral("360 ") : QStringLiteral("360 Grad"));
    if (s1)
        Check360.setToolTip(QStringLiteral("Bild stellt ein Rundumansicht dar (360°)"));
    Check360.setGeometry(548, startY + 20, 80, 22);

    // The gestures of the left and the right button (PropertyPage1).
    static const char* const kGesten[] = {"Bild verschieben", "Bild zoomen, größer", "Bild zoomen, kliner",
                                          "Bild zoomen, ausschneiden", "Hotspot definieren"};
    static const char* const kGestenRechts[] = {"Bild verschieben", "Bild zoomen, größer", "Bild zoomen, kleiner",
                                                "Bild zoomen, ausschneiden", "Hotspot definieren"};
    static const char* const kZeichen[] = {"✥", "+", "−", "⬚", "H"};
    const int gestenY = startY + 52;
    // Builds two rows of five buttons, left button gestures above and right button gestures 26
    // pixels below. Each is 24 wide in steps of 26, so they start at 350, 376, 402, 428 and 454.
    for (int i = 0; i < 5; ++i) {
        for (auto [knopf, gruppe, y, text, seite] :
             {std::tuple{&OptLeftMouse[i], &mLinks, gestenY, kGesten[i], "(linke Maustaste)"},
              std::tuple{&OptRightMouse[i], &mRechts, gestenY + 26, kGestenRechts[i], "(rechte Maustaste)"}}) {
            knopf->setParent(this);
            knopf->setCheckable(true);
            knopf->setText(QString::fromUtf8(kZeichen[i]));
            knopf->setToolTip(QString::fromUtf8(text) + QLatin1Char(' ') + QString::fromUtf8(seite));
            knopf->setGeometry(350 + i * 26, y, 24, 24);
            knopf->setVisible(s1);
            // The id is the gesture number: Verbinde stores it in the logic, and Aktualisiere uses
            // it as an index to check the button again. The order of the texts and symbols must
            // match it.
            gruppe->addButton(knopf, i);
        }
    }
    if (s1) {
        beschrifte(QStringLiteral("L"), 484, gestenY + 3, 20);
        beschrifte(QStringLiteral("R"), 484, gestenY + 29, 20);
    }
}

// Searches by the text a label was created with, not the one it shows now. Returns the first
// match, or nullptr if there is none.
QLabel* PropertyPage::Beschriftung(const QString& designtext) const
{
    for (QLabel* l : mBeschriftungen)
        if (l->property("designtext").toString() == designtext)
            return l;
    return nullptr;
}

// Nearly all connections use signals that only the user sets off (activated, textEdited, clicked),
// so the writes in Aktualisiere do not come back as input. The scroll bar's valueChanged is the
// exception and is blocked there.
void PropertyPage::Verbinde()
{
    Picture1.Maus = [this](int16_t art, int16_t button, int16_t shift, float x, float y) {
        Tu([&] {
            if (art == 0)
                mLogik.Picture1_MouseDown(button, shift, x, y);
            else if (art == 1)
                mLogik.Picture1_MouseMove(button, shift, x, y);
            else
                mLogik.Picture1_MouseUp(button, shift, x, y);
        });
    };
    // Aktualisiere never changes the size of Picture1; if it did, this callback would call itself
    // through Tu.
    Picture1.Groesse = [this](int32_t b, int32_t h) { Tu([&] { mLogik.Picture1_Resize(b, h); }); };
    connect(&TimerMoveAuto, &QTimer::timeout, this, [this] { Tu([this] { mLogik.TimerMoveAuto_Timer(); }); });

    connect(&Cbo_URLs, &QComboBox::activated, this, [this](int i) { Tu([&] { mLogik.Cbo_URLs_Click(i); }); });
    connect(&Cbo_TimeBild, &QComboBox::activated, this, [this](int i) { Tu([&] { mLogik.Cbo_TimeBild_Click(i); }); });
    connect(&CMB_ZoomStartwerte, &QComboBox::activated, this,
            [this](int i) { Tu([&] { mLogik.CMB_ZoomStartwerte_Click(i); }); });
    // Choosing an entry and typing are separate signals, so the editable box needs this second
    // connection to its line edit.
    connect(CMB_ZoomStartwerte.lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Tu([&] { mLogik.SetzeCMB_ZoomStartwerte(t); }); });
    connect(&Text1, &QLineEdit::textEdited, this, [this](const QString& t) { Tu([&] { mLogik.SetzeText1(t); }); });
    // Only stores the text; no refresh follows, unlike with the other fields.
    connect(&Text2, &QLineEdit::textEdited, this, [this](const QString& t) { mLogik.SetzeText2(t); });
    connect(&Txt_Timebild, &QLineEdit::textEdited, this,
            [this](const QString& t) { Tu([&] { mLogik.SetzeTxt_Timebild(t); }); });
    connect(&txtX_Startwert, &QLineEdit::textEdited, this,
            [this](const QString& t) { Tu([&] { mLogik.SetzeTxtX_Startwert(t); }); });
    connect(&txtY_Startwert, &QLineEdit::textEdited, this,
            [this](const QString& t) { Tu([&] { mLogik.SetzeTxtY_Startwert(t); }); });
    connect(&Check360, &QCheckBox::clicked, this, [this](bool an) { Tu([&] { mLogik.Check360_Click(an); }); });
    for (int k = 0; k < mLogik.Zeilen(); ++k) {
        // The position in this array is the field number given to SetzeKoordinate: 0 for X1, 1 for
        // X2, 2 for Y1, 3 for Y2.
        std::array<QLineEdit*, 4> felder{&Txt_X1[k], &Txt_X2[k], &Txt_Y1[k], &Txt_Y2[k]};
        for (int f = 0; f < 4; ++f)
            connect(felder[f], &QLineEdit::textEdited, this,
                    [this, k, f](const QString& t) { Tu([&] { mLogik.SetzeKoordinate(k, f, t); }); });
        connect(&Cbo_Hotspot[k], &QComboBox::activated, this,
                [this, k](int i) { Tu([&] { mLogik.Cbo_Hotspot_Click(k, i); }); });
        connect(&HotspotX[k], &QRadioButton::clicked, this, [this, k] { Tu([&] { mLogik.HotspotX_Click(k); }); });
    }
    connect(&VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Tu([&] { mLogik.VScroll1_Change(v); }); });
    connect(&Cmd_Add, &QPushButton::clicked, this, [this] { Tu([this] { mLogik.Cmd_Add_Click(); }); });
    connect(&CmdSucheDatei, &QToolButton::clicked, this, [this] { Tu([this] { mLogik.CmdSucheDatei_Click(); }); });
    connect(&Cmd_Export, &QPushButton::clicked, this, [this] { Tu([this] { mLogik.Cmd_Export_Click(); }); });
    connect(&Cmd_Startbild, &QPushButton::clicked, this, [this] { Tu([this] { mLogik.Cmd_Startbild_Click(); }); });
    connect(&CmdMin, &QPushButton::clicked, this, [this] { Tu([this] { mLogik.CmdMin_Click(); }); });
    connect(&Cmd_Full, &QPushButton::clicked, this, [this] { Tu([this] { mLogik.Cmd_Full_Click(); }); });
    connect(&cmdDieseAnsicht, &QPushButton::clicked, this, [this] { Tu([this] { mLogik.cmdDieseAnsicht_Click(); }); });
    connect(&Command1, &QPushButton::clicked, this, [this] { Tu([this] { mLogik.Command1_Click(); }); });
    // No refresh is needed, as the clicked button already shows the choice.
    connect(&mLinks, &QButtonGroup::idClicked, this, [this](int i) { mLogik.OptLeftMouse = i; });
    connect(&mRechts, &QButtonGroup::idClicked, this, [this](int i) { mLogik.OptRightMouse = i; });
    // A press on a gesture button gives the keyboard back to the preview.
    connect(&mLinks, &QButtonGroup::idPressed, this, [this] { Picture1.setFocus(); });
    connect(&mRechts, &QButtonGroup::idPressed, this, [this] { Picture1.setFocus(); });
}

// Runs the handler at once and then refreshes. Because it returns only after the handler has
// finished, callers may capture their arguments by reference.
void PropertyPage::Tu(const std::function<void()>& handler)
{
    handler();
    Aktualisiere();
}

// Handles file drops for Cbo_URLs and Text2 in place of the widgets' own code; returning true
// keeps the event from them. Other events pass through unchanged.
bool PropertyPage::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != &Cbo_URLs && objekt != &Text2)
        return QWidget::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::DragEnter || ereignis->type() == QEvent::DragMove) {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves for
        // both. The drag is accepted only if it holds at least one local file.
        auto* e = static_cast<QDropEvent*>(ereignis);
        if (!Dateien(e->mimeData()).isEmpty())
            e->acceptProposedAction();
        return true;
    }
    if (ereignis->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(ereignis);
        const QStringList dateien = Dateien(e->mimeData());
        e->acceptProposedAction();
        if (objekt == &Cbo_URLs)
            Tu([&] { mLogik.Cbo_URLs_OLEDragDrop(dateien); });
        else
            Tu([&] { mLogik.Text2_OLEDragDrop(dateien); });
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Copies the whole state of mLogik into the widgets. It runs after nearly every input, mouse moves
// and timer ticks included, so it must not set off handlers, and costly or disruptive writes are
// skipped when nothing has changed.
void PropertyPage::Aktualisiere()
{
    const QString ohneNamen = mLogik.Text("(ohne Namen)", "(no name)");
    Zeige(Cbo_URLs, mLogik.Cbo_URLs, ohneNamen);
    Zeige(Cbo_TimeBild, mLogik.Cbo_TimeBild, ohneNamen);
    Zeige(CMB_ZoomStartwerte, mLogik.CMB_ZoomStartwerte, {});
    Zeige(Text1, mLogik.Text1);
    Zeige(Text2, mLogik.Text2);
    Zeige(Txt_Timebild, mLogik.Txt_Timebild);
    Zeige(txtX_Startwert, mLogik.txtX_Startwert);
    Zeige(txtY_Startwert, mLogik.txtY_Startwert);
    Label6.setText(mLogik.Label6);
    Check360.setChecked(mLogik.Check360);
    for (int k = 0; k < mLogik.Zeilen(); ++k) {
        const Hotspotzeile& z = mLogik.Zeile[static_cast<size_t>(k)];
        Zeige(Txt_X1[k], z.Txt_X1);
        Zeige(Txt_X2[k], z.Txt_X2);
        Zeige(Txt_Y1[k], z.Txt_Y1);
        Zeige(Txt_Y2[k], z.Txt_Y2);
        Zeige(Cbo_Hotspot[k], z.Cbo_Hotspot, ohneNamen);
        // A row's place and visibility come from the logic, so they are set anew on each refresh
        // and override what Anordnen chose.
        const int top = platform::ZuPixel(z.top);
        HotspotX[k].setGeometry(4, top, kZeilenfelder - 6, kZeilenhoehe);
        int x = kZeilenfelder;
        for (QLineEdit* feld : {&Txt_X1[k], &Txt_X2[k], &Txt_Y1[k], &Txt_Y2[k]}) {
            feld->setGeometry(x, top - 3, 34, kZeilenhoehe + 2);
            x += 36;
        }
        // After four fields x is 54 + 4 * 36 = 198, so the box is 270 - 198 - 4 = 68 wide and ends
        // 4 pixels before the frame does.
        Cbo_Hotspot[k].setGeometry(x, top - 3, 270 - x - 4, kZeilenhoehe + 2);
        for (QWidget* w : std::initializer_list<QWidget*>{&HotspotX[k], &Txt_X1[k], &Txt_X2[k], &Txt_Y1[k], &Txt_Y2[k],
                                                          &Cbo_Hotspot[k]})
            w->setVisible(z.sichtbar);
    }
    // The value is used directly as an array index, so the logic has to keep it on an existing
    // row. The same goes for the two gesture numbers below, which run from 0 to 4.
    HotspotX[mLogik.HotspotX].setChecked(true);
    {
        // setValue emits valueChanged, which would call VScroll1_Change and start another refresh
        // from within this one.
        const QSignalBlocker sperre(VScroll1);
        VScroll1.setValue(mLogik.VScroll1);
    }
    OptLeftMouse[mLogik.OptLeftMouse].setChecked(true);
    OptRightMouse[mLogik.OptRightMouse].setChecked(true);

    Picture1.setCursor(Zeigerform(mLogik.Zeiger));
    Picture1.setToolTip(mLogik.Tooltip);
    // The rectangle is in preview coordinates, because CmdHotspot is a child of Picture1.
    CmdHotspot.setGeometry(mLogik.CmdHotspot);
    CmdHotspot.setVisible(mLogik.CmdHotspotSichtbar);
    // Acts only on a change of state. Calling start() on a running timer begins its interval
    // again, so mouse moves arriving less than 15 ms apart would keep putting off the next tick.
    if (mLogik.TimerMoveAuto != TimerMoveAuto.isActive())
        mLogik.TimerMoveAuto ? TimerMoveAuto.start() : TimerMoveAuto.stop();
    // Asks for a repaint on every refresh, since picture and lines are read straight from the
    // logic when painting. Qt merges several requests into one paint event.
    Picture1.update();
}

}  // namespace panorama
