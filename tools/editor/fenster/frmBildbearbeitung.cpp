/*
 * Builds the photo design window and keeps its widgets in step with a `Bildbearbeitung` model held
 * as a member. The builder methods make the controls, connect their signals and leave two traces:
 * a closure in `mAnzeigen` that copies model state into the widget, and an entry in `mEingaben`
 * for controls to lock during a batch. User input mostly travels through `tue`, which runs a model
 * handler and then `Aktualisiere`, where the closures run first and the shared state, the timers,
 * the lock and the closing follow. The closures set widgets with signals blocked, so showing the
 * model does not feed back into it. The constructor must have built the pages, test view and
 * timers before `Form_Load` fills the tree and makes the first refresh.
 */
#include "tools/editor/fenster/frmBildbearbeitung.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "imaging/DibQImage.h"
#include "tools/editor/fenster/Texte.h"
#include "ui/Gestaltung.h"
#include "ui/Zahlfeld.h"

namespace editor {

namespace {

// What the model's tests and previews leave for the user, shown in the order it arose.
void zeigeMeldungen(const album::Nachrichten& meldungen)
{
    album::ZeigeMeldungen(meldungen);
}

// A preview box: shows a picture at its own size from the top-left corner and reports the mouse.
class Vorschaubox : public QLabel {
public:
    using QLabel::QLabel;
    // Both may stay empty, as on the result preview, so the event methods test them before the
    // call. The positions are in the box's own coordinates, not the picture's.
    std::function<void(float, float)> gedrueckt, bewegt;
    std::function<void()> losgelassen;

protected:
    // The base class is not called. `QWidget` would ignore the press and pass it on to the parent;
    // left accepted, it makes this box the receiver of the moves and the release that follow. The
    // button is not checked, so a right click counts as well.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (gedrueckt)
            gedrueckt(static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
    }
    // Mouse tracking is off by default in Qt, so moves arrive while a button is held down.
    // `bewegt` therefore reports drags, not plain hovering.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (bewegt)
            bewegt(static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (losgelassen)
            losgelassen();
    }
};

// The adjustment list: the Delete key goes to the list's handler.
class Listenfeld : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Receives a numeric key code, which is 46 for Delete and not Qt's own `Qt::Key_Delete` value.
    std::function<void(int)> taste;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Without a handler, Delete falls through to the base class like the other keys. Passing
        // those on keeps the arrow keys moving the selection.
        if (e->key() == Qt::Key_Delete && taste) {
            taste(46);
            return;
        }
        QListWidget::keyPressEvent(e);
    }
};

// The window's outer heights: the test view folded away and shown.
constexpr int kHoeheKlein = 361;
// Both heights count from the window's top edge. The preview boxes start at y 392, below the small
// height of 361, so folding simply cuts them off and nothing has to be hidden one by one.
constexpr int kHoeheGross = 566;

}  // namespace

// Nothing is read from the model's lists here; that waits for `Form_Load`. The builders set
// starting values before they connect signals, so building the window calls no model handler.
frmBildbearbeitung::frmBildbearbeitung(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmBildbearbeitung"));
    setWindowTitle(T("Assistent Foto Design", "Assistant Photo Design"));
    setFixedSize(591, kHoeheKlein);

    // The decorative strip at the left.
    auto* streifen = new QLabel(this);
    streifen->setObjectName(QStringLiteral("Image1"));
    streifen->setGeometry(0, 0, 91, 361);
    // The 91 by 120 piece is stretched to 361 high, about three times, without keeping its
    // proportions. It ends where the folded window ends, so the test view below has no strip.
    streifen->setPixmap(ui::FrmDummy::PicBackround1().copy(0, 0, 91, 120).scaled(91, 361));

    // The pages come first because they also build the parameter panels. Both calls fill
    // `mAnzeigen` and `mEingaben`, and the closures run later in the order they were added here.
    baueSeiten();
    baueTestansicht();
    // What the model's work beside the window changed shows when it is in.
    mModell.ansicht.gezeigt = [this] { Aktualisiere(); };

    // Just prepared here. `Aktualisiere` starts it when the model's `tmrProgress` is set, so both
    // timers must exist before the first refresh reads them.
    mProgressTimer = new QTimer(this);
    mProgressTimer->setInterval(200);
    connect(mProgressTimer, &QTimer::timeout, this, [this] { tue([this] { mModell.tmrProgress_Timer(); }); });
    // The wave animation's 10 ms run at the shortest interval timers keep (15 ms).
    mWellenTimer = new QTimer(this);
    mWellenTimer->setInterval(15);
    // Each tick ends in a refresh, and the refresh compares `tmrWave` with the timer. A tick that
    // clears the flag therefore stops its own timer.
    connect(mWellenTimer, &QTimer::timeout, this, [this] { tue([this] { mModell.panele.tmrWave_Timer(); }); });

    // The full-picture button reads this member at the moment of the click, so an opener or a test
    // can put in its own viewer after construction.
    if (!vollbildZeigen)
        vollbildZeigen = [this](const QImage& bild) {
            QDialog ansicht(this);
            ansicht.setWindowTitle(windowTitle());
            auto* flaeche = new QLabel(&ansicht);
            flaeche->setAlignment(Qt::AlignCenter);
            flaeche->setStyleSheet(QStringLiteral("background: black"));
            flaeche->setPixmap(QPixmap::fromImage(bild));
            flaeche->setScaledContents(true);
            // The dialog has no layout and gets its screen size by being shown, so it is shown
            // first and the label is resized to match afterwards. `exec` then blocks until the
            // user closes it, for instance with Escape, which keeps the dialog and its label on
            // the stack valid meanwhile.
            ansicht.showFullScreen();
            flaeche->resize(ansicht.size());
            ansicht.exec();
        };
}

// The model loads first because the tree is copied from its `TrvFotoDesign`. The picture list is
// copied here and not in `Aktualisiere`, so paths added to `listeAlleBilder` afterwards do not
// appear.
void frmBildbearbeitung::Form_Load()
{
    mModell.Form_Load();
    mBaum->clear();
    QTreeWidgetItem* gruppe = nullptr;
    // The model's list is flat: a group row is followed by its designs. Group, a, b, group, c
    // gives a and b under the first group and c under the second. The first row has to be a group,
    // since a design before it would be created with a null parent and belong to no tree.
    for (const Baumknoten& k : mModell.TrvFotoDesign) {
        auto* knoten = k.gruppe ? new QTreeWidgetItem(mBaum) : new QTreeWidgetItem(gruppe);
        knoten->setText(0, QString::fromStdString(k.text));
        // The key, not the caption, identifies a node. The click handler sends it to the model and
        // `Aktualisiere` compares it with `ausgewaehlt`, so translated captions do not matter.
        knoten->setData(0, Qt::UserRole, QString::fromStdString(k.schluessel));
        if (k.gruppe) {
            gruppe = knoten;
            knoten->setExpanded(true);
        }
    }
    // A fallback selection. The refresh at the end moves it to the node whose key is
    // `ausgewaehlt`; if no key matches, the first group stays current.
    if (mBaum->topLevelItemCount() > 0) {
        const QSignalBlocker sperre(mBaum);
        mBaum->setCurrentItem(mBaum->topLevelItem(0));
    }
    // Measures the node texts, so it has to come after the tree is filled.
    passeBaumbreiteAn();
    mBilder->clear();
    for (const std::string& pfad : mModell.listeAlleBilder)
        mBilder->addItem(QString::fromStdString(pfad));
    ui::GestalteControls(*this);
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // within the 300 ms.
    QTimer::singleShot(300, this, [this] { tue([this] { mModell.Timer1_Timer(zeigeMeldungen); }); });
    Aktualisiere();
}

// The handler runs to its end before the refresh, which is why callers may pass lambdas that
// capture their arguments by reference. An empty `std::function` would throw here, so controls
// without a handler of their own pass `[] {}`. The refresh may close the window, so nothing should
// be done to its state afterwards.
void frmBildbearbeitung::tue(const std::function<void()>& handler)
{
    handler();
    Aktualisiere();
}

// Searches the whole widget tree and gives null for an unknown name. The callers in this class use
// the result unchecked, so a control's name, umlauts and capitals included, must match the name
// used in the lookup exactly.
QWidget* frmBildbearbeitung::Steuerelement(const QString& name) const
{
    return findChild<QWidget*>(name);
}

void frmBildbearbeitung::passeBaumbreiteAn()
{
    const QFontMetrics fm(mBaum->font());
    int baum = 0;
    // A top-level node counts one indentation and its child two. With a text 100 wide and an
    // indentation of 20, a design needs 100 + 2 * 20 = 140.
    for (QTreeWidgetItemIterator it(mBaum); *it; ++it) {
        int tiefe = 1;
        for (const QTreeWidgetItem* k = (*it)->parent(); k; k = k->parent())
            ++tiefe;
        baum = std::max(baum, fm.horizontalAdvance((*it)->text(0)) + tiefe * mBaum->indentation());
    }
    // Room for the frame, the item's margins and the scroll bar the expanded tree needs.
    baum += 2 * mBaum->frameWidth() + 8 + mBaum->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto* rahmen = qobject_cast<QGroupBox*>(mBaum->parentWidget());
    const int titel = QFontMetrics(rahmen->font()).horizontalAdvance(rahmen->title()) + 20;
    // The zero keeps the window from shrinking. Say the tree needs 167 and has 127, while the
    // title needs 130 in a frame of 135: the candidates are 0, 40 and -5, so everything grows by
    // 40. A second call with the same texts then finds nothing missing.
    const int mehr = std::max({0, baum - mBaum->width(), titel - rahmen->width()});
    if (mehr == 0)
        return;
    // The tree's page grows; what lies right of the tree, and the right-hand buttons of the
    // assistant bar, move along.
    rahmen->resize(rahmen->width() + mehr, rahmen->height());
    // The siblings on the design page, the panel stack and the list frame, shift by the same
    // amount and keep their gap to the tree. A sibling placed left of the tree would be moved too.
    mBaum->resize(mBaum->width() + mehr, mBaum->height());
    for (QWidget* w : rahmen->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != rahmen)
            w->move(w->x() + mehr, w->y());
    // The stack and the bar have fixed sizes and would clip what was just pushed to the right.
    mSeiten->resize(mSeiten->width() + mehr, mSeiten->height());
    auto* leiste = findChild<QWidget*>(QStringLiteral("frmAssistenzleiste"));
    leiste->resize(leiste->width() + mehr, leiste->height());
    for (const char* name : {"cmdAbbrechen", "cmdFertig"}) {
        QWidget* k = Steuerelement(QString::fromLatin1(name));
        k->move(k->x() + mehr, k->y());
    }
    // Sets the width alone, so the height chosen for the folded or open test view is kept.
    setFixedWidth(width() + mehr);
}

// ---- Builders --------------------------------------------------------------------------------------

QPushButton* frmBildbearbeitung::knopf(QWidget* eltern, const QString& name, const QString& text, int x, int y, int b,
                                       int h, std::function<void()> handler)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setGeometry(x, y, b, h);
    k->setProperty("grafisch", true);
    // In a dialog, push buttons are auto-default, and Enter in a text field would press one of
    // them. Switching it off stops that.
    k->setAutoDefault(false);
    // The connection owns the handler, so it outlives this call. What the handler captures must
    // last as long as the window, which references into `mModell` do.
    connect(k, &QPushButton::clicked, this, [this, handler = std::move(handler)] { tue(handler); });
    mEingaben.push_back(k);
    return k;
}

QLabel* frmBildbearbeitung::beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h, bool fett)
{
    // The label is neither refreshed nor locked by itself. A caller that wants it to follow the
    // model keeps the returned pointer and adds its own closure.
    auto* l = new QLabel(text, eltern);
    // The status names the pictures and the designs' parameters come from files: all as they are.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, b, h);
    l->setWordWrap(true);
    if (fett) {
        QFont schrift = l->font();
        // The bold font is a changed copy of the label's own, so family and size stay as they are.
        schrift.setBold(true);
        l->setFont(schrift);
    }
    return l;
}

void frmBildbearbeitung::regler(QWidget* eltern, const QString& name, int x, int y, int b, Regler& r,
                                std::function<void(int)> setze)
{
    // `r` is held by reference in the refresh closure and must therefore live in the model. Range
    // comes before value because a slider clamps a value to its current range. Page step and tick
    // spacing are set once here and do not follow the model later.
    auto* s = new QSlider(Qt::Horizontal, eltern);
    s->setObjectName(name);
    s->setGeometry(x, y, b, 24);
    s->setRange(r.min, r.max);
    s->setValue(r.wert);
    s->setSingleStep(1);
    s->setPageStep(r.seite);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(r.teilung);
    // The new position is handed to `setze` and not written to `r.wert` here. `setze` has to see
    // to that, otherwise the refresh right after it puts the slider back to the old value.
    connect(s, &QSlider::valueChanged, this, [this, setze = std::move(setze)](int wert) { tue([&] { setze(wert); }); });
    mAnzeigen.push_back([s, &r] {
        // Without the block, `setRange` or `setValue` could emit `valueChanged`, run the handler
        // and start another refresh inside this one.
        const QSignalBlocker sperre(s);
        s->setRange(r.min, r.max);
        s->setValue(r.wert);
    });
    mEingaben.push_back(s);
}

QLineEdit* frmBildbearbeitung::feld(QWidget* eltern, const QString& name, int x, int y, int b, std::string& text,
                                    std::function<void()> handler)
{
    auto* f = new QLineEdit(QString::fromStdString(text), eltern);
    f->setObjectName(name);
    f->setGeometry(x, y, b, 21);
    // `textEdited` fires for typing and not for `setText`. The string is stored before the handler
    // runs, so the handler reads the new text from the model.
    connect(f, &QLineEdit::textEdited, this, [this, &text, handler = std::move(handler)](const QString& neu) {
        text = neu.toStdString();
        tue(handler);
    });
    mAnzeigen.push_back([f, &text] {
        const QString soll = QString::fromStdString(text);
        // `setText` moves the cursor to the end and drops the undo history. The comparison leaves
        // a field alone while the user types in its middle, unless a handler has changed the text.
        if (f->text() != soll) {
            const QSignalBlocker sperre(f);
            f->setText(soll);
        }
    });
    mEingaben.push_back(f);
    return f;
}

QLineEdit* frmBildbearbeitung::zahlfeld(QWidget* eltern, const QString& name, int x, int y, int b, std::string& text,
                                        const album::Zahlregel& regel, std::function<void()> handler)
{
    // Binding, refresh and lock come from `feld`; this adds the number rule. The rule is applied
    // once, so a field whose limits change with the model needs `ui::SetzeZahlregel` in its
    // refresh, as in `baueAllgemein`.
    QLineEdit* f = feld(eltern, name, x, y, b, text, std::move(handler));
    ui::BewacheZahlfeld(*f, regel);
    return f;
}

void frmBildbearbeitung::wertanzeige(QWidget* eltern, int x, int y, int b, const std::string& text)
{
    // One-way: the label follows the model's string, which must outlive it. It gets no object
    // name, so `Steuerelement` cannot find it.
    auto* l = new QLabel(eltern);
    l->setGeometry(x, y, b, 21);
    mAnzeigen.push_back([l, &text] { l->setText(QString::fromStdString(text)); });
}

void frmBildbearbeitung::haken(QWidget* eltern, const QString& name, const QString& text, int x, int y, int b,
                               bool& wert, std::function<void()> handler)
{
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(name);
    c->setGeometry(x, y, b, 21);
    c->setChecked(wert);
    // `toggled` also fires for `setChecked`. That is why the first state is set before connecting
    // and the refresh below blocks signals. The flag is stored before the handler, which can then
    // read the new state.
    connect(c, &QCheckBox::toggled, this, [this, &wert, handler = std::move(handler)](bool an) {
        wert = an;
        tue(handler);
    });
    mAnzeigen.push_back([c, &wert] {
        const QSignalBlocker sperre(c);
        c->setChecked(wert);
    });
    mEingaben.push_back(c);
}

// ---- Pages and the assistant bar -----------------------------------------------------------------

void frmBildbearbeitung::baueSeiten()
{
    // A closure that captures `m` by reference refers to `mModell` itself and not to this local
    // name, so it stays valid after the method returns. The pages below must be added in this
    // order, because `vorneSeite` picks them by index.
    Bildbearbeitung& m = mModell;
    mSeiten = new QStackedWidget(this);
    mSeiten->setObjectName(QStringLiteral("frmAssistFoto"));
    mSeiten->setGeometry(92, 0, 495, 304);

    // 0 welcome
    auto* willkommen = new QWidget;
    mSeiten->addWidget(willkommen);
    auto* text = beschriftung(willkommen,
                              T("Willkommen bei der Brisora Bildbearbeitung." + std::string(98, ' ') +
                                    "Dieser Assistent begleitet Euch bei der Auswahl der Bildanpassungen. ",
                                "Welcome at Brisora workplace of images." + std::string(106, ' ') +
                                    "This assistant will help you to get better images."),
                              20, 40, 455, 200, true);
    text->setObjectName(QStringLiteral("Label8"));
    // Taken from the label, so the bold set by `beschriftung` survives the change of size.
    QFont gross = text->font();
    gross.setPointSize(12);
    text->setFont(gross);

    // 1 design: tree, panels, list
    auto* design = new QWidget;
    mSeiten->addWidget(design);
    auto* frame2 = new QGroupBox(T("1) Bilddesign auswählen", "1) Select Image Design "), design);
    frame2->setGeometry(3, 0, 135, 296);
    mBaum = new QTreeWidget(frame2);
    mBaum->setObjectName(QStringLiteral("TrvFotoDesign"));
    mBaum->setHeaderHidden(true);
    mBaum->setGeometry(4, 18, 127, 274);
    // Reacts to mouse clicks, on group rows too. Moving with the arrow keys does not tell the
    // model, and the next refresh puts the selection back on the model's node.
    connect(mBaum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* knoten) {
        tue([&] { mModell.TrvFotoDesign_NodeClick(knoten->data(0, Qt::UserRole).toString().toStdString()); });
    });
    mEingaben.push_back(mBaum);
    // Must exist before `bauePanele`, because `panel` adds its frames to this stack.
    mPanele = new QStackedWidget(design);
    mPanele->setGeometry(140, 10, 350, 177);
    bauePanele();
    auto* frame3 = new QGroupBox(T("3) Zur Liste aller Bildanpassungen hinzufügen", "3) Add to the list all image adjustments"),
                                 design);
    frame3->setGeometry(140, 188, 350, 112);
    auto* liste = new Listenfeld(frame3);
    liste->setObjectName(QStringLiteral("List1"));
    liste->setGeometry(8, 18, 240, 88);
    liste->taste = [this](int code) { tue([&] { mModell.List1.List1_KeyDown(code); }); };
    // Goes straight to the model without a refresh. `Aktualisiere` blocks this signal while it
    // refills the list, so the model hears of the user's selection and not of the rebuilding.
    connect(liste, &QListWidget::currentRowChanged, this, [this](int zeile) { mModell.List1.Waehle(zeile); });
    mListe = liste;
    mEingaben.push_back(liste);
    knopf(frame3, QStringLiteral("cmdLöschen"), T("Entfernen", "Remove"), 254, 18, 88, 21,
          [&m] { m.List1.cmdLoeschen_Click(); });
    knopf(frame3, QStringLiteral("cmdListeTest"), T("Test Liste", "Test List"), 254, 40, 88, 21,
          [&m] { m.cmdListeTest_Click(zeigeMeldungen); });
    // `album::Melde` gets the handler's result inside `tue`, so it has finished before the window
    // is refreshed.
    knopf(frame3, QStringLiteral("cmdöffnen"), T("Laden", "Load"), 254, 62, 88, 21, [&m] { album::Melde(m.cmdoeffnen_Click()); });
    knopf(frame3, QStringLiteral("cmdSpeichern"), T("Speichern", "Save"), 254, 84, 88, 21,
          [&m] { album::Melde(m.cmdSpeichern_Click()); });

    // 2 size filter
    auto* filter = new QWidget;
    mSeiten->addWidget(filter);
    beschriftung(filter, QStringLiteral("Filterkriterien. Soll die Bildbearbeitung auf bestimmte Bilder beschränkt werden?"),
                 20, 20, 455, 40, true);
    auto* frame4 = new QGroupBox(T("    Nur Bilder ab einer bestimmten Größe", "Only images above a certain size"), filter);
    frame4->setGeometry(20, 80, 330, 130);
    // The empty handler is enough: the refresh that follows the click runs the closure below,
    // which enables or greys the two size fields.
    haken(frame4, QStringLiteral("chkPixelGröße"), T("Bild größer", "Picture bigger"), 12, 24, 200, m.chkPixelGroesse,
          [] {});
    auto* breite = beschriftung(frame4, T("Breite", "Width"), 12, 56, 60, 21);
    zahlfeld(frame4, QStringLiteral("txtBreiteFilter"), 80, 56, 70, m.txtBreiteFilter, Bildbearbeitung::kFiltergroesse, [] {});
    beschriftung(frame4, T("Pixel", "Pixels"), 156, 56, 50, 21);
    auto* hoehe = beschriftung(frame4, T("Höhe", "Height"), 12, 86, 60, 21);
    zahlfeld(frame4, QStringLiteral("txtHöheFilter"), 80, 86, 70, m.txtHoeheFilter, Bildbearbeitung::kFiltergroesse, [] {});
    beschriftung(frame4, T("Pixel", "Pixels"), 156, 86, 50, 21);
    mAnzeigen.push_back([this, breite, hoehe] {
        const bool an = mModell.chkPixelGroesse;
        breite->setEnabled(an);
        hoehe->setEnabled(an);
        Steuerelement(QStringLiteral("txtBreiteFilter"))->setEnabled(an);
        Steuerelement(QStringLiteral("txtHöheFilter"))->setEnabled(an);
    });

    // 3 save options
    auto* speichern = new QWidget;
    mSeiten->addWidget(speichern);
    beschriftung(speichern, T("Wie sollen die Arbeitergebnisse gespeichert werden?", "How will the results be saved work?"),
                 20, 20, 455, 40, true);
    auto* frame5 = new QGroupBox(T("Optionen Speichern", "Options Save"), speichern);
    frame5->setGeometry(20, 70, 455, 200);
    auto* ueber = new QRadioButton(T("Überschreiben", "Overriting"), frame5);
    ueber->setObjectName(QStringLiteral("OpSpeichern0"));
    ueber->setGeometry(12, 22, 150, 21);
    auto* neu = new QRadioButton(T("neue Datei", "New file"), frame5);
    neu->setObjectName(QStringLiteral("OpSpeichern1"));
    neu->setGeometry(170, 22, 150, 21);
    // One connection serves both buttons. They share a parent and exclude each other, so choosing
    // the new file switches this one off and arrives here as false.
    connect(ueber, &QRadioButton::toggled, this, [this](bool an) { tue([&] { mModell.ueberschreiben = an; }); });
    mAnzeigen.push_back([this, ueber, neu] {
        const QSignalBlocker s1(ueber), s2(neu);
        // Both calls are needed. Qt refuses to uncheck the checked button of an exclusive group,
        // so for false the first call may do nothing, and checking the second button is what
        // switches the first one off.
        ueber->setChecked(mModell.ueberschreiben);
        neu->setChecked(!mModell.ueberschreiben);
        for (const char* name : {"txtSpeichernVerzeichnis", "txtSpeichernNameAnhängen", "cmbDateityp"})
            Steuerelement(QString::fromUtf8(name))->setEnabled(mModell.NeueDateiFelderAn());
    });
    mEingaben.insert(mEingaben.end(), {ueber, neu});
    beschriftung(frame5, T("Verzeichnis", "Directory"), 12, 54, 100, 21);
    feld(frame5, QStringLiteral("txtSpeichernVerzeichnis"), 120, 54, 280, m.txtSpeichernVerzeichnis, [] {});
    knopf(frame5, QStringLiteral("CmdDatei"), QStringLiteral("..."), 406, 54, 30, 21, [&m] { m.CmdDatei_Click(); });
    beschriftung(frame5, T("Name anhängen", "Name Append"), 12, 84, 100, 21);
    feld(frame5, QStringLiteral("txtSpeichernNameAnhängen"), 120, 84, 280, m.txtSpeichernNameAnhaengen, [] {});
    beschriftung(frame5, T("Typ:", "Type:"), 12, 114, 100, 21);
    auto* typ = new QComboBox(frame5);
    typ->setObjectName(QStringLiteral("cmbDateityp"));
    typ->setGeometry(120, 114, 280, 23);
    // Filled before the signal is connected: the first item moves the index from -1 to 0, which
    // would otherwise overwrite the model's choice.
    for (const char* t : Bildbearbeitung::kDateitypen)
        typ->addItem(QString::fromUtf8(t));
    // Stores the index without a refresh. The items are in the order of `kDateitypen`, so the
    // index refers to that table.
    connect(typ, &QComboBox::currentIndexChanged, this, [this](int i) { mModell.cmbDateityp = i; });
    mAnzeigen.push_back([this, typ] {
        const QSignalBlocker sperre(typ);
        typ->setCurrentIndex(mModell.cmbDateityp);
    });
    mEingaben.push_back(typ);
    beschriftung(frame5, T("jpg Kompressionsqualität", "Jpg compression quality"), 12, 150, 160, 21);
    zahlfeld(frame5, QStringLiteral("txtJPGKompression"), 180, 150, 50, m.txtJPGKompression,
             Bildbearbeitung::kJpgQualitaet, [] {});
    beschriftung(frame5, QStringLiteral("%"), 236, 150, 20, 21);

    // 4 files
    auto* dateien = new QWidget;
    mSeiten->addWidget(dateien);
    beschriftung(dateien, QStringLiteral("Alle ausgeählten Bilder in der Liste:"), 20, 10, 455, 21, true);
    mBilder = new QListWidget(dateien);
    mBilder->setObjectName(QStringLiteral("listeAlleBilder"));
    mBilder->setGeometry(20, 36, 455, 250);

    // 5 progress
    auto* fortschritt = new QWidget;
    mSeiten->addWidget(fortschritt);
    mStatus = beschriftung(fortschritt, {}, 20, 60, 455, 60, true);
    mStatus->setObjectName(QStringLiteral("lblStatus"));
    mFortschritt = new QProgressBar(fortschritt);
    mFortschritt->setObjectName(QStringLiteral("ProgressBar1"));
    mFortschritt->setGeometry(20, 140, 455, 24);
    // `ProgressBar1` is shown as a value from 0 to 100; Qt ignores a value outside this range.
    mFortschritt->setRange(0, 100);

    // The assistant bar.
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("frmAssistenzleiste"));
    leiste->setGeometry(92, 304, 495, 57);
    QFont fett = font();
    fett.setBold(true);
    // The loop just makes the four buttons bold. Handlers, positions and the entries in
    // `mEingaben` come from `knopf`.
    for (QPushButton* k : {knopf(leiste, QStringLiteral("cmdZurück"), T("< Zurück", "< Back"), 14, 14, 81, 29,
                                 [&m] { m.cmdZurueck_Click(); }),
                           knopf(leiste, QStringLiteral("cmdWeiter"), T("Weiter >", "Next >"), 98, 14, 81, 29,
                                 [&m] { album::Melde(m.cmdWeiter_Click()); }),
                           knopf(leiste, QStringLiteral("cmdAbbrechen"), T("Abbrechen", "Cancel"), 296, 14, 81, 29,
                                 [&m] { m.cmdAbbrechen_Click(); }),
                           knopf(leiste, QStringLiteral("cmdFertig"), T("Fertig", "Finished"), 384, 14, 81, 29,
                                 [this] { starteStapel(); })})
        k->setFont(fett);
    // "Abbrechen" stays usable during the batch run: it is the way to stop it.
    mEingaben.erase(std::find(mEingaben.begin(), mEingaben.end(), Steuerelement(QStringLiteral("cmdAbbrechen"))));
}

// ---- Test view -------------------------------------------------------------------------------------

void frmBildbearbeitung::baueTestansicht()
{
    Bildbearbeitung& m = mModell;
    Testansicht& t = m.ansicht;
    // The box alone: its caption is the label beside it.
    haken(this, QStringLiteral("chkTestAnzeigen"), {}, 92, 360, 13, t.chkTestAnzeigen, [] {});
    beschriftung(this, T("  Testansicht", "  Test View "), 106, 360, 120, 15);
    beschriftung(this, QStringLiteral("Original"), 112, 376, 181, 15, true);
    beschriftung(this, QStringLiteral("Ergebnis"), 316, 376, 181, 15, true);

    auto* v1 = new Vorschaubox(this);
    v1->setObjectName(QStringLiteral("Picture1"));
    v1->setGeometry(112, 392, Testansicht::kBreite, Testansicht::kHoehe);
    v1->setFrameShape(QFrame::Box);
    v1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The press goes to the model without a refresh, while moves and the release run through `tue`
    // and redraw the previews.
    v1->gedrueckt = [&m](float x, float y) { m.Picture1_MouseDown(x, y); };
    v1->bewegt = [this](float x, float y) { tue([&] { mModell.Picture1_MouseMove(x, y); }); };
    v1->losgelassen = [this] { tue([this] { mModell.Picture1_MouseUp(); }); };
    mVorschau1 = v1;
    // Gets no mouse handlers, so clicks and drags on the result do nothing.
    auto* v2 = new Vorschaubox(this);
    v2->setObjectName(QStringLiteral("Picture2"));
    v2->setGeometry(316, 392, Testansicht::kBreite, Testansicht::kHoehe);
    v2->setFrameShape(QFrame::Box);
    v2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mVorschau2 = v2;

    knopf(this, QStringLiteral("cmdOriginalEinpassen"), T("Einpassen", "Adapt"), 14, 420, 90, 25,
          [&m] { m.cmdOriginalEinpassen_Click(zeigeMeldungen); });
    knopf(this, QStringLiteral("cmdOriginal1zu1"), QStringLiteral("1:1"), 14, 450, 90, 25,
          [&m] { m.cmdOriginal1zu1_Click(zeigeMeldungen); });
    knopf(this, QStringLiteral("cmdübernehmen"), QStringLiteral("<"), 297, 450, 15, 27, [&m] { m.cmduebernehmen_Click(); });
    // Shows the result picture as it is at the moment of the click and calls no model handler.
    knopf(this, QStringLiteral("cmdZoom"), T("Vollbild", "Full picture"), 502, 420, 86, 25,
          [this] { vollbildZeigen(imaging::AlsQImage(mModell.ansicht.Picture2)); });
    haken(this, QStringLiteral("chkAutoTest"), T("AutoTest", "Auto Test"), 14, 530, 90, t.chkAutoTest, [] {});

    mAnzeigen.push_back([this] {
        const Testansicht& a = mModell.ansicht;
        // Both pictures are converted again on each refresh, so this runs for every slider step
        // and timer tick that goes through `tue`.
        mVorschau1->setPixmap(QPixmap::fromImage(imaging::AlsQImage(a.Picture1)));
        mVorschau2->setPixmap(QPixmap::fromImage(imaging::AlsQImage(a.Picture2)));
        mVorschau1->setCursor(mModell.ein1zu1 ? Qt::SizeAllCursor : Qt::ArrowCursor);
        setFixedHeight(a.chkTestAnzeigen ? kHoeheGross : kHoeheKlein);
    });
}

// ---- Showing the model ----------------------------------------------------------------------------

void frmBildbearbeitung::Aktualisiere()
{
    Bildbearbeitung& m = mModell;
    // Runs before the lock further down. The closures set the enabled states that follow from the
    // model's choices, and the lock then narrows them.
    for (const auto& anzeige : mAnzeigen)
        anzeige();
    mSeiten->setCurrentIndex(m.vorneSeite);
    // A name that fits no group box leaves the present panel in front.
    if (QWidget* panel = findChild<QGroupBox*>(QString::fromStdString(m.vornePanel)))
        mPanele->setCurrentWidget(panel);
    mAllgemein->setTitle(QString::fromStdString(m.allgemein.caption));
    mHelligkeit->setTitle(QString::fromStdString(m.panele.frmHelligkeitCaption));
    Steuerelement(QStringLiteral("cmdZurück"))->setEnabled(m.cmdZurueckAn && !m.laeuft);
    Steuerelement(QStringLiteral("cmdWeiter"))->setEnabled(m.cmdWeiterAn && !m.laeuft);
    Steuerelement(QStringLiteral("cmdFertig"))->setEnabled(m.List1.FertigAn() && !m.laeuft);

    // The tree's selection.
    if (mBaum->currentItem() == nullptr ||
        mBaum->currentItem()->data(0, Qt::UserRole).toString().toStdString() != m.ausgewaehlt) {
        // Touched only when the current node differs from the model's, so ordinary refreshes leave
        // the selection and the scroll position alone.
        const QSignalBlocker sperre(mBaum);
        for (QTreeWidgetItemIterator i(mBaum); *i; ++i)
            if ((*i)->data(0, Qt::UserRole).toString().toStdString() == m.ausgewaehlt)
                mBaum->setCurrentItem(*i);
    }

    // The list box.
    const std::vector<std::string>& zeilen = m.List1.Zeilen();
    {
        const QSignalBlocker sperre(mListe);
        // Rows are reused while the count fits, and just their texts change. Going from three rows
        // to four clears the list, and the loop then adds all four, since the count grows along
        // with `i`.
        if (mListe->count() != static_cast<int>(zeilen.size()))
            mListe->clear();
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const QString text = QString::fromStdString(zeilen[i]);
            if (static_cast<int>(i) < mListe->count())
                mListe->item(static_cast<int>(i))->setText(text);
            else
                mListe->addItem(text);
        }
        // An index of -1 clears the selection. The block above keeps this from reaching
        // `List1.Waehle`.
        mListe->setCurrentRow(m.List1.ListIndex());
    }

    // Colour swatch of the general panel and the frame panel's colour or texture.
    const auto farbe = [](int32_t f) { return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF); };
    // Red sits in the lowest byte of the colour number. 0xFF8000 gives red 0, green 128 and blue
    // 255, which the style sheet receives as #0080ff.
    mFarbfeld->setStyleSheet(QStringLiteral("background: %1").arg(farbe(m.allgemein.farbe).name()));
    mFarbfeld->setVisible(m.allgemein.farbeSichtbar);
    Steuerelement(QStringLiteral("cmdFarbewählen"))->setVisible(m.allgemein.farbeSichtbar);
    if (m.panele.RahmenTextur.empty()) {
        mRahmenbild->setPixmap({});
        mRahmenbild->setStyleSheet(QStringLiteral("background: %1").arg(farbe(m.panele.RahmenFarbe).name()));
        // Forgetting the path makes the same texture count as new if it is chosen again after a
        // plain colour.
        mRahmenbildGezeigt.clear();
    } else if (mRahmenbildGezeigt != m.panele.RahmenTextur) {
        // Remembered so that the picture is painted again when the path changes and not on each
        // refresh.
        mRahmenbildGezeigt = m.panele.RahmenTextur;
        ui::MaleBildInBox(*mRahmenbild, mRahmenbildGezeigt);
    }

    mStatus->setText(QString::fromStdString(m.lblStatus));
    mFortschritt->setValue(m.ProgressBar1);
    if (m.tmrProgress && !mProgressTimer->isActive())
        mProgressTimer->start();
    // Acts only when flag and timer disagree. Calling `start` on a running timer would begin its
    // interval anew at each refresh.
    if (m.panele.tmrWave != mWellenTimer->isActive())
        m.panele.tmrWave ? mWellenTimer->start() : mWellenTimer->stop();
    // The lock can switch off but not on, so a control greyed by its own closure stays grey when
    // no batch runs.
    for (QWidget* eingabe : mEingaben)
        eingabe->setEnabled(eingabe->isEnabled() && !m.laeuft);

    // A running batch delays the closing, and the refresh after it has ended gets here again. The
    // visibility test keeps a window that is not yet shown, or already closed, from being
    // finished. An `antwort` of 1 counts as accepted, other values as rejected.
    if (m.entladen && !m.laeuft && isVisible())
        done(m.antwort == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void frmBildbearbeitung::starteStapel()
{
    Bildbearbeitung& m = mModell;
    // Timer and flag are both reset. With the flag still set, the next refresh would find the
    // timer idle and start the animation again during the run.
    mWellenTimer->stop();
    m.panele.tmrWave = false;
    // The run works beside the window, which shows its status as it comes.
    m.neuZeichnen = [this] { Aktualisiere(); };
    // `neuZeichnen` is set before this call so that the run can report from its start. The first
    // callback shows a single message, the second is the one the model uses to ask.
    m.cmdFertig_Click([](const album::Nachricht& nachricht) { album::ZeigeMeldung(nachricht); },
                      album::FrageNachMeldungen);
}

void frmBildbearbeitung::closeEvent(QCloseEvent* ereignis)
{
    // Comes before the test of `laeuft`, so the model has heard of the closing whether or not the
    // event is then refused.
    mModell.Form_QueryUnload();
    // A running batch closes the window itself when it has stopped.
    if (mModell.laeuft) {
        // The window stays open for now; `Aktualisiere` closes it once `entladen` is set and the
        // run is over.
        ereignis->ignore();
        return;
    }
    // A closed window still exists until its owner deletes it, and the timer would go on ticking.
    mWellenTimer->stop();
    QDialog::closeEvent(ereignis);
}

}  // namespace editor

#include "moc_frmBildbearbeitung.cpp"
