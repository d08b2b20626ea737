// The parameter panels of the photo designer's window: one frame each, stacked in the panel area
// of the design page, every control wired to the panel's handler in the model.

#include <array>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

#include "album/Meldung.h"
#include "tools/editor/fenster/Texte.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "ui/Zahlfeld.h"

namespace editor {

namespace {

// Places shared by the panels.
constexpr int kTestX = 10, kHinzuX = 250, kKnopfY = 146, kKnopfB = 90, kKnopfH = 24;

}  // namespace

// The name is more than a label: `Aktualisiere` brings the panel to the front by looking for
// `vornePanel` among the group boxes. The frame is created without a parent; `addWidget` hangs it
// into the window, so controls put on it can be found by `Steuerelement` while the builders are
// still running.
QGroupBox* frmBildbearbeitung::panel(const QString& name, const QString& deutsch, const QString& englisch)
{
    auto* p = new QGroupBox(T(deutsch.toStdString(), englisch.toStdString()));
    p->setObjectName(name);
    mPanele->addWidget(p);
    return p;
}

// Called from `baueSeiten` once `mPanele` exists. A stacked widget shows the first page added to
// it, so the start panel has to come first. The order of the others is free, because panels are
// picked by name and not by index.
void frmBildbearbeitung::bauePanele()
{
    auto* start = panel(QStringLiteral("frmStart"), QStringLiteral("2) Parameter auswählen"),
                        QStringLiteral("2) Select a parameter"));
    // The returned label is used just to give it a name; the hint itself does not change with the
    // model.
    beschriftung(start, T("<- Wähle zuerst eine Bilddesignart aus!", "<- At first, choose an imagedesign!"), 20, 60, 310,
                 40, true)
        ->setObjectName(QStringLiteral("Label48"));
    baueAllgemein();
    bauePaneleTon();
    bauePaneleGeometrie();
}

void frmBildbearbeitung::baueAllgemein()
{
    // `m` refers to the member, so the closures below may keep it beyond this method.
    Bildbearbeitung& m = mModell;
    // Kept in a member because `Aktualisiere` replaces the title with the model's
    // `allgemein.caption`. The title given here lasts until the first refresh.
    mAllgemein = panel(QStringLiteral("frmAllgemein"), QStringLiteral("2) Parameter auswählen (Allgemein)"),
                       QStringLiteral("2) Select a parameter (General)"));
    // One panel serves several designs, so range, steps, caption and visibility of both rows
    // change with the chosen one. `regler` refreshes range and value alone, which is why the
    // sliders are built by hand here.
    for (int nummer : {1, 2}) {
        // `r` refers to the model's own parameter object and not to a copy. The refresh closure
        // may therefore keep it after the loop has moved on.
        Parameterregler& r = nummer == 1 ? m.allgemein.p1 : m.allgemein.p2;
        // The caption sits at y and the slider and number field 20 below: the first row at 20 and
        // 40, the second at 70 and 90.
        const int y = nummer == 1 ? 20 : 70;
        auto* name = beschriftung(mAllgemein, {}, 10, y, 230, 18);
        name->setObjectName(nummer == 1 ? QStringLiteral("LblParameter1") : QStringLiteral("lblParameter2"));
        auto* s = new QSlider(Qt::Horizontal, mAllgemein);
        s->setObjectName(QStringLiteral("sldParameter%1").arg(nummer));
        s->setGeometry(10, y + 20, 230, 24);
        s->setTickPosition(QSlider::TicksBelow);
        // `nummer` is captured by value, since the loop variable is gone when the slider moves. It
        // is 1 or 2, the same number as in the object names, and tells the model which parameter
        // is meant.
        connect(s, &QSlider::valueChanged, this,
                [this, nummer](int wert) { tue([&] { mModell.SetzeParameter(nummer, wert); }); });
        mEingaben.push_back(s);
        // The box takes the numbers of the chosen design's slider.
        QLineEdit* text = zahlfeld(mAllgemein, QStringLiteral("txtParameter%1").arg(nummer), 250, y + 20, 60, r.text,
                                   album::GanzeZahlen(r.min, r.max), [] {});
        // Runs on each refresh, so a newly chosen design reshapes the row without rebuilding the
        // controls.
        mAnzeigen.push_back([s, name, text, &r] {
            // Needed for `setRange` as much as for `setValue`. If the slider stands at 80 and the
            // new design allows 0 to 50, the range change alone moves it to 50 and would report
            // that to `SetzeParameter` before the design's own value is shown.
            const QSignalBlocker sperre(s);
            s->setRange(r.min, r.max);
            // The rule given at construction came from the limits of that moment. It has to be
            // renewed with the slider's range, or the field would go on using the limits of an
            // earlier design.
            ui::SetzeZahlregel(*text, album::GanzeZahlen(r.min, r.max));
            s->setSingleStep(r.smallChange);
            s->setPageStep(r.largeChange);
            // Set after the range, because the slider clamps the value to the range it has at that
            // moment.
            s->setValue(r.wert);
            name->setText(QString::fromStdString(r.beschriftung));
            // Slider, caption and field appear and vanish together, so a design with one parameter
            // leaves no stray control behind. The casts give the braced list a single element
            // type.
            for (QWidget* w : {static_cast<QWidget*>(s), static_cast<QWidget*>(name), static_cast<QWidget*>(text)})
                w->setVisible(r.sichtbar);
        });
    }
    // Colour and visibility are set by `Aktualisiere`, which also shows or hides the colour button
    // below by its name. A new name for that button has to be changed there too.
    mFarbfeld = new QLabel(mAllgemein);
    mFarbfeld->setObjectName(QStringLiteral("shpcolor"));
    mFarbfeld->setGeometry(10, 120, 30, 20);
    mFarbfeld->setFrameShape(QFrame::Box);
    knopf(mAllgemein, QStringLiteral("cmdFarbewählen"), T("Farbe wählen", "Color"), 46, 118, 100, kKnopfH,
          [&m] { m.cmdFarbewaehlen_Click(); });
    // The Test and Add buttons use the shared coordinates, so they stand in the same place when
    // the panel changes.
    knopf(mAllgemein, QStringLiteral("cmdTestAllgemein"), QStringLiteral("Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&m] { m.cmdTestAllgemein_Click(); });
    knopf(mAllgemein, QStringLiteral("cmdAllgemeinHinzufügen"), T("Hinzufügen", "Add"), kHinzuX, kKnopfY, kKnopfB,
          kKnopfH, [&m] { m.cmdAllgemeinHinzufuegen_Click(); });
}

void frmBildbearbeitung::bauePaneleTon()
{
    // A reference to the model's panel state. The handlers capture `p` and reach that state
    // directly, not a copy made while building.
    Panele& p = mModell.panele;
    const QString hinzu = T("Hinzufügen", "Add");
    // Used just while this method runs, so it may capture the local `hinzu` by reference. The two
    // handlers passed in are kept by the buttons and must not capture locals of this method, apart
    // from references to the model such as `p`.
    const auto testUndHinzu = [&](QGroupBox* g, const QString& test, const QString& testText, const QString& add,
                                  std::function<void()> t, std::function<void()> h) {
        knopf(g, test, testText, kTestX, kKnopfY, kKnopfB, kKnopfH, std::move(t));
        knopf(g, add, hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH, std::move(h));
    };

    // In English this panel and the next carry the same title. They are told apart by object name,
    // not by caption.
    auto* weich = panel(QStringLiteral("frmWeichzeichnen"), QStringLiteral("2) Parameter auswählen (Weichzeichnen)"),
                        QStringLiteral("2) Select a parameter (Blur)"));
    beschriftung(weich, T("Intensität", "Intensity"), 10, 24, 230, 18);
    // `SetzeWeichz` receives the slider's new position, and the slider is then set from
    // `p.sldWeichz` by the refresh. The same pattern of setter and refresh holds for the sliders
    // of the panels below.
    regler(weich, QStringLiteral("sldWeichz"), 10, 44, 230, p.sldWeichz, [&p](int v) { p.SetzeWeichz(v); });
    // The rule is made from the slider's own `Regler`, so limits are stated in one place for both
    // controls. The typed text is already in `p.txtWeichz` when the change handler runs.
    zahlfeld(weich, QStringLiteral("txtWeichz"), 250, 44, 60, p.txtWeichz, Zahlregel(p.sldWeichz), [&p] { p.txtWeichz_Change(); });
    testUndHinzu(weich, QStringLiteral("cmdWeichz"), QStringLiteral("Test"), QStringLiteral("cmdWeichzeichnenÜbern"),
                 [&p] { p.cmdWeichz_Click(); }, [&p] { p.cmdWeichzeichnenUebern_Click(); });

    // Has no parameters, so it consists of the two buttons alone.
    auto* blur = panel(QStringLiteral("frmBlur"), QStringLiteral("2) Parameter auswählen (Blur)"),
                       QStringLiteral("2) Select a parameter (Blur)"));
    testUndHinzu(blur, QStringLiteral("CmdBlur"), QStringLiteral("Test"), QStringLiteral("cmdBlurÜbern"),
                 [&p] { p.CmdBlur_Click(); }, [&p] { p.cmdBlurUebern_Click(); });

    auto* schaerfen = panel(QStringLiteral("frmSchärfen"), QStringLiteral("2) Parameter auswählen (Schärfen)"),
                            QStringLiteral("2) parameters (sharpening)"));
    beschriftung(schaerfen, T("Intensität", "Intensity"), 10, 24, 230, 18);
    regler(schaerfen, QStringLiteral("sldSchärfen"), 10, 44, 230, p.sldSchaerfen, [&p](int v) { p.SetzeSchaerfen(v); });
    zahlfeld(schaerfen, QStringLiteral("txtSchärfen"), 250, 44, 60, p.txtSchaerfen, Zahlregel(p.sldSchaerfen), [] {});
    testUndHinzu(schaerfen, QStringLiteral("cmdSchärfen"), QStringLiteral("Test"), QStringLiteral("cmdSchärfenÜbern"),
                 [&p] { p.cmdSchaerfen_Click(); }, [&p] { p.cmdSchaerfenUebern_Click(); });

    auto* kontrast = panel(QStringLiteral("frmKontrast"), QStringLiteral("2) Parameter auswählen (Kontrast)"),
                           QStringLiteral("2) parameters (contrast)"));
    beschriftung(kontrast, T("Kontrast", "Contrast"), 10, 24, 230, 18);
    regler(kontrast, QStringLiteral("sldKontrast"), 10, 44, 230, p.sldKontrast, [&p](int v) { p.SetzeKontrast(v); });
    zahlfeld(kontrast, QStringLiteral("txtKontrast"), 250, 44, 60, p.txtKontrast, Zahlregel(p.sldKontrast), [&p] { p.txtKontrast_Change(); });
    testUndHinzu(kontrast, QStringLiteral("cmdKontrast"), QStringLiteral("Test"), QStringLiteral("cmdKontrastÜbern"),
                 [&p] { p.cmdKontrast_Click(); }, [&p] { p.cmdKontrastUebern_Click(); });

    // Also kept in a member, because the refresh overwrites the title with `frmHelligkeitCaption`.
    mHelligkeit = panel(QStringLiteral("frmHelligkeit"), QStringLiteral("2) Parameter auswählen (Helligkeit)"),
                        QStringLiteral("2) parameters (brightness)"));
    beschriftung(mHelligkeit, T("Stärke der Aufhellung", "Strength of brightness"), 10, 24, 230, 18);
    regler(mHelligkeit, QStringLiteral("Slider1"), 10, 44, 230, p.Slider1, [&p](int v) { p.SetzeHelligkeit(v); });
    zahlfeld(mHelligkeit, QStringLiteral("txtBrightness"), 250, 44, 60, p.txtBrightness, Zahlregel(p.Slider1), [&p] { p.txtBrightness_Change(); });
    // The flag goes straight into the model and needs no handler; the brightness handlers can read
    // it from there.
    haken(mHelligkeit, QStringLiteral("chkMethode"), T("Methode 2", "Method 2"), 10, 80, 200, p.chkMethode, [] {});
    testUndHinzu(mHelligkeit, QStringLiteral("cmdBrightTets"), QStringLiteral("Test"),
                 QStringLiteral("cmdHelligkeitÜbern"), [&p] { p.cmdBrightTets_Click(); },
                 [&p] { p.cmdHelligkeitUebern_Click(); });

    auto* farbe = panel(QStringLiteral("frmSättigung"), QStringLiteral("2) Parameter auswählen (Sättigung)"),
                        QStringLiteral("2) Select a parameter (saturation)"));
    beschriftung(farbe, T("Stärke der Farbintensivierung", "The strength of the color intensification"), 10, 20, 300, 18);
    regler(farbe, QStringLiteral("sldColor"), 10, 40, 230, p.sldColor, [&p](int v) { p.SetzeColor(v); });
    zahlfeld(farbe, QStringLiteral("txtColor"), 250, 40, 60, p.txtColor, Zahlregel(p.sldColor), [&p] { p.txtColor_Change(); });
    // One row per colour channel. `wert` is a reference, so a row points at the model's flag
    // itself. The closures made by `haken` bind to that flag and not to this table, which is gone
    // when the method returns.
    const struct {
        const char* name;
        const char* deutsch;
        const char* englisch;
        bool& wert;
        const char* farbe;
    } kanaele[] = {{"chkBlauColorInt", "Blautöne intensivieren", "Blue intensify", p.chkBlauColorInt, "blue"},
                   {"chkGrünColorInt", "Grüntöne intensivieren", "Green intensify", p.chkGruenColorInt, "green"},
                   {"chkRotColorInt", "Rottöne intensivieren", "Red intensify", p.chkRotColorInt, "red"}};
    // The rows land at y 70, 92 and 114. The last one ends at 135, just above the buttons at 146,
    // so a fourth row would run into them.
    int y = 70;
    for (const auto& k : kanaele) {
        auto* quadrat = new QLabel(farbe);
        // The 12 pixel square is set 4 below the row's top, which centres it closely on the 21
        // pixel check box beside it.
        quadrat->setGeometry(10, y + 4, 12, 12);
        quadrat->setStyleSheet(QStringLiteral("background: %1").arg(QString::fromUtf8(k.farbe)));
        // The three boxes share one handler that is not told which was clicked. It has to read the
        // flags, and the changed one is already stored by then.
        haken(farbe, QString::fromUtf8(k.name), T(k.deutsch, k.englisch), 28, y, 250, k.wert,
              [&p] { p.chkColorInt_Click(); });
        y += 22;
    }
    testUndHinzu(farbe, QStringLiteral("cmdFarbeTest"), T("Testen", "Testing"), QStringLiteral("cmdColorÜbern"),
                 [&p] { p.cmdFarbeTest_Click(); }, [&p] { p.cmdColorUebern_Click(); });

    // For designs that have nothing to set: a note in place of the controls, with the usual two
    // buttons. Like the helper above it is used just within this method, so capturing by reference
    // is fine.
    const auto ohneParameter = [&](const QString& name, const QString& deutsch, const QString& englisch,
                                   const QString& test, const QString& add, std::function<void()> t,
                                   std::function<void()> h) {
        auto* g = panel(name, deutsch, englisch);
        beschriftung(g, T("Keine Parameter vorhanden", "No parameters"), 10, 40, 300, 18);
        testUndHinzu(g, test, QStringLiteral("Test"), add, std::move(t), std::move(h));
    };
    ohneParameter(QStringLiteral("frmSchwarzWeiss"), QStringLiteral("2) Parameter auswählen (Schwarz/Weiss Foto)"),
                  QStringLiteral("2) Select a parameter (black / white photo)"), QStringLiteral("cmdSWWeiss"),
                  QStringLiteral("cmdSWÜbern"), [&p] { p.cmdSWWeiss_Click(); }, [&p] { p.cmdSWUebern_Click(); });
    // The test button here is called `cmdBlurtest` although it belongs to the emboss panel; the
    // blur panel's own is `CmdBlur`. Look at the wiring and not at the name when changing either.
    ohneParameter(QStringLiteral("frmEmboss"), QStringLiteral("2) Parameter auswählen (Emboss)"),
                  QStringLiteral("2) Select a parameter (emboss)"), QStringLiteral("cmdBlurtest"),
                  QStringLiteral("cmdEmbossÜbern"), [&p] { p.cmdBlurtest_Click(); }, [&p] { p.cmdEmbossUebern_Click(); });
    ohneParameter(QStringLiteral("frmRauschen"), QStringLiteral("2) Parameter auswählen (Rauschen)"),
                  QStringLiteral("2) Select a parameter (noise)"), QStringLiteral("cmdZufall"),
                  QStringLiteral("cmdZufallÜbern"), [&p] { p.cmdZufall_Click(); }, [&p] { p.cmdZufallUebern_Click(); });

    auto* stoer = panel(QStringLiteral("frmStörungen"), QStringLiteral("2) Parameter auswählen (Störungen entfernen)"),
                        QStringLiteral("2) Select a parameter (remove disturbances)"));
    // A box of its own makes the four method buttons one exclusive group, because Qt groups radio
    // buttons by their parent.
    auto* methode = new QGroupBox(T("Methode", "Method"), stoer);
    methode->setGeometry(8, 16, 100, 104);
    // The row number is the method number: it goes to `OptRedNoiseMethode_Click`, forms the object
    // name and is compared with the model's `OptRedNoiseMethode`. Reordering the rows would put
    // the captions on other methods.
    const char* const methoden[4][2] = {
        {"Mitteln 1", "Average 1"}, {"Mitteln 2", "Average 2"}, {"Einzeln 1", "Single 1"}, {"Einzeln 2", "Single 2"}};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(T(methoden[i][0], methoden[i][1]), methode);
        o->setObjectName(QStringLiteral("OptRedNoiseMethode%1").arg(i));
        // The tops are 18, 39, 60 and 81, so the last button ends at 101 inside the 104 pixel box.
        o->setGeometry(6, 18 + 21 * i, 90, 20);
        // `clicked` comes from the user and not from `setChecked`. With `toggled`, the button that
        // loses its mark would report as well.
        connect(o, &QRadioButton::clicked, this, [this, i] { tue([&] { mModell.panele.OptRedNoiseMethode_Click(i); }); });
        mEingaben.push_back(o);
    }
    // Kept so that the caption can be greyed together with the slider and field it describes.
    auto* radiusText = beschriftung(stoer, T("Anzahl unterschied- licher Pixel im Umkreis",
                                             "Number of different pixels in the vicinity"),
                                    114, 14, 230, 30);
    regler(stoer, QStringLiteral("sldRedNoiseRadius"), 114, 44, 170, p.sldRedNoiseRadius,
           [&p](int v) { p.SetzeRedNoiseRadius(v); });
    zahlfeld(stoer, QStringLiteral("txtRedNoiseRadius"), 290, 44, 50, p.txtRedNoiseRadius, Zahlregel(p.sldRedNoiseRadius),
         [&p] { p.txtRedNoiseRadius_Change(); });
    beschriftung(stoer, T("Schwellwert", "Threshold"), 114, 68, 100, 16);
    beschriftung(stoer, QStringLiteral("Min"), 114, 86, 30, 18);
    // The lower and upper threshold have separate sliders, fields and handlers. Neither control
    // looks at the other here, so a rule that links the two values belongs in the model's setters.
    regler(stoer, QStringLiteral("sldRedNoiseSchwelle"), 144, 84, 140, p.sldRedNoiseSchwelle,
           [&p](int v) { p.SetzeRedNoiseSchwelle(v); });
    zahlfeld(stoer, QStringLiteral("txtRedNoiseSchwelle"), 290, 84, 50, p.txtRedNoiseSchwelle, Zahlregel(p.sldRedNoiseSchwelle),
         [&p] { p.txtRedNoiseSchwelle_Change(); });
    beschriftung(stoer, QStringLiteral("Max"), 114, 110, 30, 18);
    regler(stoer, QStringLiteral("sldRedNoiseSchwelleOben"), 144, 108, 140, p.sldRedNoiseSchwelleOben,
           [&p](int v) { p.SetzeRedNoiseSchwelleOben(v); });
    zahlfeld(stoer, QStringLiteral("txtRedNoiseSchwelleOben"), 290, 108, 50, p.txtRedNoiseSchwelleOben, Zahlregel(p.sldRedNoiseSchwelleOben),
         [&p] { p.txtRedNoiseSchwelleOben_Change(); });
    haken(stoer, QStringLiteral("chkRedNoise"), T("Bearbeitete Punkte anzeigen", "Show interpreted points"), 8, 124, 240,
          p.chkRedNoise, [&p] { p.chkRedNoise_Click(); });
    // The radius controls follow `radiusAn`. They are looked up by name on each refresh, so the
    // names must stay equal to those given above.
    mAnzeigen.push_back([this, radiusText] {
        const Panele& q = mModell.panele;
        radiusText->setEnabled(q.radiusAn);
        Steuerelement(QStringLiteral("sldRedNoiseRadius"))->setEnabled(q.radiusAn);
        Steuerelement(QStringLiteral("txtRedNoiseRadius"))->setEnabled(q.radiusAn);
        for (int i = 0; i < 4; ++i) {
            // The cast is unchecked and relies on the loop above having made radio buttons under
            // exactly these four names.
            auto* o = static_cast<QRadioButton*>(Steuerelement(QStringLiteral("OptRedNoiseMethode%1").arg(i)));
            const QSignalBlocker sperre(o);
            // Qt does not let the checked button of an exclusive group be unchecked directly.
            // Lifting the rule for a moment lets each button take its own state: going from method
            // 2 to 0 checks button 0 first and unchecks button 2 on its turn. A number outside 0
            // to 3 leaves the four unmarked.
            o->setAutoExclusive(false);
            o->setChecked(q.OptRedNoiseMethode == i);
            o->setAutoExclusive(true);
        }
    });
    testUndHinzu(stoer, QStringLiteral("cmdTestRedNoise"), QStringLiteral("Test"),
                 QStringLiteral("cmdRedNoiseZurListe"), [&p] { p.cmdTestRedNoise_Click(); },
                 [&p] { p.cmdRedNoiseZurListe_Click(); });
}

void frmBildbearbeitung::bauePaneleGeometrie()
{
    // `p` and `g` both refer into the model, so the closures of this method may hold them for the
    // window's lifetime.
    Panele& p = mModell.panele;
    Groessenwahl& g = p.groesse;
    const QString hinzu = T("Hinzufügen", "Add");
    // Two option buttons of one panel: `erste` tells whether the first is chosen, `waehle` takes a click.
    const auto zweiOptionen = [this](QWidget* eltern, const QString& n1, const QString& t1, const QString& n2,
                                     const QString& t2, int y, std::function<bool()> erste,
                                     std::function<void(bool)> waehle) {
        // The two buttons must share a parent with no other radio buttons, because Qt lets those
        // of one parent exclude each other. The callers therefore pass a separate frame or panel
        // for each pair.
        auto* a = new QRadioButton(t1, eltern);
        a->setObjectName(n1);
        a->setGeometry(12, y, 220, 21);
        auto* b = new QRadioButton(t2, eltern);
        b->setObjectName(n2);
        b->setGeometry(12, y + 24, 220, 21);
        // `waehle` is copied into both connections. It gets true for the first option and false
        // for the second, and the refresh then asks `erste` again, so the marks show what the
        // model stored and not just what was clicked.
        connect(a, &QRadioButton::clicked, this, [this, waehle] { tue([&] { waehle(true); }); });
        connect(b, &QRadioButton::clicked, this, [this, waehle] { tue([&] { waehle(false); }); });
        mAnzeigen.push_back([a, b, erste] {
            const QSignalBlocker s1(a), s2(b);
            // One of the two calls checks a button, and that unchecks the other. Setting just the
            // first would leave both empty at the start whenever the model has chosen the second.
            a->setChecked(erste());
            b->setChecked(!erste());
        });
        mEingaben.insert(mEingaben.end(), {a, b});
    };

    auto* groesse = panel(QStringLiteral("frmGröße"), QStringLiteral("2) Parameter auswählen (Größe)"),
                          QStringLiteral("2) parameters (size)"));
    auto* frame7 = new QGroupBox(T("Größe Ändern", "Size Change"), groesse);
    frame7->setGeometry(8, 16, 334, 124);
    // The helper puts the second option 24 below the first, here at y 42, which is the row of the
    // percent fields. That is why it is moved to 72 afterwards, between the percent row and the
    // pixel row at 96. It can be found by name already because the panel hangs in the window.
    zweiOptionen(frame7, QStringLiteral("optGröße0"), T("Prozentual", "percentage"), QStringLiteral("optGröße1"),
                 T("feste Größe", "Fixed size"), 18, [&g] { return g.prozentual; },
                 [&g](bool prozentual) { g.prozentual = prozentual; });
    // The second option sits below the percent fields.
    Steuerelement(QStringLiteral("optGröße1"))->move(12, 72);
    beschriftung(frame7, T("Breite", "Width"), 30, 42, 45, 21);
    // The name is spelled `txtBreitePozent`, and the lookup in the closure below uses the same
    // spelling. If the handler changes the other percent text as well, the refresh carries that
    // into its field.
    zahlfeld(frame7, QStringLiteral("txtBreitePozent"), 76, 42, 50, g.txtBreitePozent, Groessenwahl::kProzent,
             [&g] { g.txtBreitePozent_Change(); });
    beschriftung(frame7, QStringLiteral("%"), 128, 42, 14, 21);
    beschriftung(frame7, T("Höhe", "Height"), 146, 42, 45, 21);
    zahlfeld(frame7, QStringLiteral("txtHöheProzent"), 192, 42, 50, g.txtHoeheProzent, Groessenwahl::kProzent,
             [&g] { g.txtHoeheProzent_Change(); });
    beschriftung(frame7, QStringLiteral("%"), 244, 42, 14, 21);
    haken(frame7, QStringLiteral("chkProzgleich"), T("Gleich", "Equal"), 262, 42, 70, g.chkProzgleich,
          [&g] { g.chkProzgleich_Click(); });
    beschriftung(frame7, T("Breite", "Width"), 30, 96, 45, 21);
    // The pixel fields need no change handler: what is typed is stored in the model's text by
    // `feld`.
    zahlfeld(frame7, QStringLiteral("txtBreitePixel"), 76, 96, 50, g.txtBreitePixel, Groessenwahl::kPixel,
             [] {});
    beschriftung(frame7, T("Pixel", "Pixels"), 128, 96, 30, 21);
    beschriftung(frame7, T("Höhe", "Height"), 160, 96, 40, 21);
    zahlfeld(frame7, QStringLiteral("txtHöhePixel"), 202, 96, 50, g.txtHoehePixel, Groessenwahl::kPixel,
             [] {});
    beschriftung(frame7, T("Pixel", "Pixels"), 254, 96, 40, 21);
    // Percent and pixel fields are enabled by two separate questions to the model. Clicking one of
    // the options refreshes the window, so the fields switch over at once.
    mAnzeigen.push_back([this] {
        const Groessenwahl& w = mModell.panele.groesse;
        for (const char* n : {"txtBreitePozent", "txtHöheProzent", "chkProzgleich"})
            Steuerelement(QString::fromUtf8(n))->setEnabled(w.ProzentfelderAn());
        for (const char* n : {"txtBreitePixel", "txtHöhePixel"})
            Steuerelement(QString::fromUtf8(n))->setEnabled(w.PixelfelderAn());
    });
    // This panel gets no Test button, just the one that adds the size change to the list.
    knopf(groesse, QStringLiteral("cmdGrößeÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdGroesseUebern_Click(); });

    auto* drehen = panel(QStringLiteral("frmDrehen"), QStringLiteral("2) Parameter auswählen (Drehen)"),
                         QStringLiteral("2) Select a parameter (rotate)"));
    auto* frame9 = new QGroupBox(T("Drehen", "Rotate"), drehen);
    frame9->setGeometry(8, 16, 260, 80);
    // The model stores the opposite of what the first button says, hence the negations. Clicking
    // the left turn calls `waehle` with false, `opt90GradLinks` becomes true, `erste` then gives
    // false and the second button is marked.
    zweiOptionen(frame9, QStringLiteral("opt90GradRechts"), T("90 Grad nach rechts", "90 degrees to the right"),
                 QStringLiteral("opt90GradLinks"), T("90 Grad nach links", "90 degrees to the left"), 20,
                 [&p] { return !p.opt90GradLinks; },
                 [&p](bool rechts) {
                     // The flag is set before the handler, so `optDrehen_Click` sees the new
                     // direction.
                     p.opt90GradLinks = !rechts;
                     p.optDrehen_Click();
                 });
    knopf(drehen, QStringLiteral("cmdDrehen"), QStringLiteral("Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdDrehen_Click(); });
    knopf(drehen, QStringLiteral("cmdDrehenÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdDrehenUebern_Click(); });

    auto* spiegeln = panel(QStringLiteral("frmSpiegeln"), QStringLiteral("2) Parameter auswählen (Spiegeln)"),
                           QStringLiteral("2) Select a parameter (Flip)"));
    auto* frame6 = new QGroupBox(T("Spiegeln", "Flip"), spiegeln);
    frame6->setGeometry(8, 16, 260, 80);
    // Here the flag has the same sense as the first button, so it is passed on without negation.
    zweiOptionen(frame6, QStringLiteral("optHorizontal"), QStringLiteral("Horizontal"), QStringLiteral("optVertikal"),
                 T("Vertikal", "Vertical"), 20, [&p] { return p.optHorizontal; },
                 [&p](bool horizontal) {
                     // Stored first for the same reason as the rotation's flag: the handler takes
                     // no argument and finds the direction in the model.
                     p.optHorizontal = horizontal;
                     p.optSpiegeln_Click();
                 });
    knopf(spiegeln, QStringLiteral("cmdSpiegeln"), QStringLiteral("Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdSpiegeln_Click(); });
    knopf(spiegeln, QStringLiteral("cmdSpiegelnÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdSpiegelnUebern_Click(); });

    auto* kachel = panel(QStringLiteral("frmKachel"), QStringLiteral("2) Parameter auswählen (Kachel)"),
                         QStringLiteral("2) Select a parameter (tile)"));
    beschriftung(kachel,
                 T("Legt die Methode Fest, mit der die Grafik zum Kacheln symetrisch werden soll.",
                   "Define the way, with the graphic tiles to be symmetrically."),
                 10, 18, 330, 34);
    // Translates between the pair's true or false and the method number: true stands for 0, false
    // for 1. The panel itself can be the parent, since it holds no other radio buttons.
    zweiOptionen(kachel, QStringLiteral("optKachelMethode0"), T("Spiegeln", "Flip"), QStringLiteral("optKachelMethode1"),
                 QStringLiteral("Smoth"), 56, [&p] { return p.optKachelMethode == 0; },
                 [&p](bool gespiegelt) { p.optKachelMethode = gespiegelt ? 0 : 1; });
    // Set once and not repeated in a refresh. It lasts because the batch lock in `Aktualisiere`
    // leaves a disabled control disabled.
    Steuerelement(QStringLiteral("optKachelMethode1"))->setEnabled(false);  // the method is not there
    haken(kachel, QStringLiteral("chkKachelGrößeBeibehalten"), T("Größe Beibehalten", "Size Hold"), 12, 106, 200,
          p.chkKachelGroesseBeibehalten, [] {});
    // Whether the size can be kept is the model's decision and is asked again on each refresh, not
    // just when the method changes.
    mAnzeigen.push_back([this] {
        Steuerelement(QStringLiteral("chkKachelGrößeBeibehalten"))->setEnabled(mModell.panele.KachelGroesseAn());
    });
    knopf(kachel, QStringLiteral("cmdKachel"), QStringLiteral("Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdKachel_Click(); });
    knopf(kachel, QStringLiteral("cmdKachelÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdKachelUebern_Click(); });

    // Three sliders with their value labels, as the frame and button panels have them.
    const auto dreiRegler = [&](QGroupBox* eltern, const std::array<QString, 3>& namen, std::array<Regler*, 3> regler3,
                                std::array<std::string*, 3> anzeigen, std::function<void()> handler) {
        // The index links four lists: these captions, the object names, the sliders and the value
        // texts. Callers have to pass theirs in the order thickness, light, shadow.
        const std::array<QString, 3> texte = {T("Dicke", "Fat"), T("Licht", "Light"), T("Schatten", "Shadows")};
        for (size_t i = 0; i < 3; ++i) {
            // The captions stand at y 20, 58 and 96 and the sliders 16 below them. The last slider
            // ends at 112 + 24 = 136, which leaves 10 pixels above the buttons.
            const int y = 20 + 38 * static_cast<int>(i);
            beschriftung(eltern, texte[i], 10, y, 80, 18);
            // The pointer is copied out of the array, because `regler3` is a parameter and gone
            // once the sliders are built; the `Regler` it points to belongs to the model. The
            // value is stored before the shared handler runs, as that handler is not told which
            // slider moved.
            regler(eltern, namen[i], 10, y + 16, 170, *regler3[i], [r = regler3[i], handler](int v) {
                r->wert = v;
                handler();
            });
            // Shows the model's string and not the slider's position, so the number changes when
            // the handler rewrites that string.
            wertanzeige(eltern, 186, y + 16, 40, *anzeigen[i]);
        }
    };

    auto* rahmen = panel(QStringLiteral("frmRahmen"), QStringLiteral("2) Parameter auswählen (Rahmen)"),
                         QStringLiteral("2) Select a parameter (Framework)"));
    // Pointers into the model are passed because an array cannot hold references. The one handler
    // serves the three sliders.
    dreiRegler(rahmen, {QStringLiteral("sldRahmenDicke"), QStringLiteral("sldRahmenLicht"), QStringLiteral("sldRahmenSchatten")},
               {&p.sldRahmenDicke, &p.sldRahmenLicht, &p.sldRahmenSchatten},
               {&p.lblRahmenDicke, &p.lblRahmenLicht, &p.lblRahmenSchatten}, [&p] { p.sldRahmen_Click(); });
    beschriftung(rahmen, T("Textur", "Texture"), 240, 16, 100, 16);
    // Left blank here. `Aktualisiere` fills it with the plain colour while `RahmenTextur` is empty
    // and otherwise with the texture picture.
    mRahmenbild = new QLabel(rahmen);
    mRahmenbild->setObjectName(QStringLiteral("PicHintergrund"));
    mRahmenbild->setGeometry(240, 34, 60, 50);
    mRahmenbild->setFrameShape(QFrame::Box);
    knopf(rahmen, QStringLiteral("CmdColor"), QStringLiteral("Color"), 240, 90, 60, kKnopfH, [&p] { p.CmdColor_Click(); })
        ->setProperty("tag", QStringLiteral("ichnicht"));
    knopf(rahmen, QStringLiteral("CmdSuchen"), T("Suchen", "Search"), 240, 116, 60, kKnopfH, [&p] { album::Melde(p.CmdSuchen_Click()); })
        ->setProperty("tag", QStringLiteral("ichnicht"));
    knopf(rahmen, QStringLiteral("cmdTestRahmen"), QStringLiteral("Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdTestRahmen_Click(); });
    // Unlike most Add buttons this one hands the handler's result to `album::Melde`, as the
    // texture search does, so the call must stay wrapped when it is changed.
    knopf(rahmen, QStringLiteral("cmdRahmenÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { album::Melde(p.cmdRahmenUebern_Click()); });

    // The panel is for an image design called Button; its controls have nothing to do with the
    // window's push buttons.
    auto* button = panel(QStringLiteral("frmButton"), QStringLiteral("2) Parameter auswählen (Button)"),
                         QStringLiteral("2) Select a parameter (Button)"));
    // `SldButtonLicht` begins with a capital, unlike its neighbours. Lookups by object name
    // respect case, so it has to be written exactly so.
    dreiRegler(button, {QStringLiteral("sldButtonDicke"), QStringLiteral("SldButtonLicht"), QStringLiteral("sldButtonSchatten")},
               {&p.sldButtonDicke, &p.SldButtonLicht, &p.sldButtonSchatten},
               {&p.lblButtonDicke, &p.lblButtonLicht, &p.lblButtonSchatten}, [&p] { p.sldButton_Change(); });
    knopf(button, QStringLiteral("cmdButton"), QStringLiteral("Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdButton_Click(); });
    knopf(button, QStringLiteral("cmdButtonÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdButtonUebern_Click(); });

    auto* ripple = panel(QStringLiteral("frmRipple"), QStringLiteral("2) Parameter auswählen (Ripple)"),
                         QStringLiteral("2) Select a parameter (Ripple)"));
    beschriftung(ripple, QStringLiteral("Horizontal"), 10, 24, 200, 18);
    // The horizontal value goes through a setter, while the vertical slider below has its value
    // written by the lambda.
    regler(ripple, QStringLiteral("sldRipple"), 10, 44, 230, p.sldRipple, [&p](int v) { p.SetzeRipple(v); });
    zahlfeld(ripple, QStringLiteral("txtRipple"), 250, 44, 60, p.txtRipple, Zahlregel(p.sldRipple), [&p] { p.txtRipple_Change(); });
    beschriftung(ripple, T("Vertikal", "Vertical"), 10, 74, 200, 18);
    // The assignment is essential: the refresh sets the slider from `wert`, so without it the
    // handle would jump back. It also comes before the handler, which takes no argument and has to
    // find the value in the model.
    regler(ripple, QStringLiteral("sldRippleVert"), 10, 94, 230, p.sldRippleVert, [&p](int v) {
        p.sldRippleVert.wert = v;
        p.sldRippleVert_Click();
    });
    zahlfeld(ripple, QStringLiteral("txtRippleVert"), 250, 94, 60, p.txtRippleVert, Zahlregel(p.sldRippleVert), [&p] { p.txtRippleVert_Change(); });
    knopf(ripple, QStringLiteral("cmdRipple"), QStringLiteral("Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdRipple_Click(); });
    knopf(ripple, QStringLiteral("cmdRippleÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdRippleUebern_Click(); });

    auto* welle = panel(QStringLiteral("frmWave"), QStringLiteral("2) Parameter auswählen (Wellen)"),
                        QStringLiteral("2) Select a parameter (waves)"));
    // This slider has neither a number field nor a value label. The value is stored before the
    // handler for the same reason as with the vertical ripple.
    regler(welle, QStringLiteral("SldWave"), 10, 30, 230, p.SldWave, [&p](int v) {
        p.SldWave.wert = v;
        p.SldWave_Click();
    });
    // Both wave options are plain flags without a handler; a click stores them and refreshes the
    // window.
    haken(welle, QStringLiteral("chkWaveBildHalb"), T("Bild Anpassen", "Customize Picture"), 10, 64, 200,
          p.chkWaveBildHalb, [] {});
    haken(welle, QStringLiteral("chkWaveSpiegeln"), T("Wellen Spiegeln", "Waves mirrors"), 10, 88, 200,
          p.chkWaveSpiegeln, [] {});
    // The click does not touch the window's wave timer. The refresh after the handler compares
    // `tmrWave` with that timer and starts or stops it if they differ. The button ends at y 142, 4
    // pixels above the Test button.
    knopf(welle, QStringLiteral("cmdWave"), T("Wave Animation", "Wave animation"), 10, 118, 120, kKnopfH,
          [&p] { p.cmdWave_Click(); });
    knopf(welle, QStringLiteral("cmdTestWave"), T("Testen", "Test"), kTestX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdTestWave_Click(); });
    knopf(welle, QStringLiteral("cmdWaveÜbern"), hinzu, kHinzuX, kKnopfY, kKnopfB, kKnopfH,
          [&p] { p.cmdWaveUebern_Click(); });
}

}  // namespace editor
