/*
 * Builds the options window from tables of control names and keeps it in step with the model. A
 * name such as "CmbFonts(0)" ties the parts together: it selects the kind of widget, tells the
 * handlers which element they serve, and is the key under which `Aktualisiere` finds the widget
 * and asks the model about it. The constructor makes the widgets first, then loads the model, and
 * a short timer starts the fill. Applying goes through `cmdOK_Click`, which the apply-and-close
 * button and the new standard template reuse. Template commands can end after the window has gone,
 * so their callbacks hold no plain pointer to it.
 */
#include "options/Optionsfenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "album/Meldung.h"
#include "options/Optionsbaum.h"
#include "options/Zahlenfelder.h"
#include "options/vorlagen/Standardvorlage.h"
#include "options/vorlagen/Vorlagenbefehle.h"
#include "options/vorlagen/Vorlageladen.h"
#include "options/vorlagen/Vorlagespeichern.h"
#include "ui/Gestaltung.h"
#include "ui/Klicklabel.h"
#include "ui/Zahlfeld.h"

namespace options {

namespace {

using Zeilen = std::vector<std::vector<std::string>>;

// What each panel holds, row by row. An option with a label that stands for it gets that label
// beside its box (`BauePanel`), so the label is not listed here.
const std::map<std::string, Zeilen>& Panelinhalte()
{
    // An inner list is one grid row, and the position in it is the column. An empty string keeps
    // its column free, so in "picBildindex" the row starting with "" puts "Label10" under
    // "Label11". A name may stand here only once, because the control map holds one widget per
    // name. A panel listed by `AllePanels` needs an entry, or the constructor's `at` throws.
    static const std::map<std::string, Zeilen> inhalte{
        {"picBezug", {{"chkNurDateienOhneRelBezug"}, {"Label2"}, {"chkVollbildImNeuemFenster"}, {"Label32"}}},
        {"picBilder",
         {{"chkHTMLverkleinern"}, {"chkLinkAufVerkleinertesBildHTML"}, {"Label34", "txtHTMLjpegQualitaet", "Label36"},
          {"Label8"}}},
        {"picMenü",
         {{"Label1(6)"}, {"Label1(5)", "PicFontColor(5)"}, {"Label1(4)", "PicFontColor(6)"},
          {"Label1(3)", "PicFontColor(7)"}, {"Label43"}}},
        {"picHTMLMail",
         {{"Label53"}, {"chkStandardMailoeffnen"}, {"Label52"}, {"Label38", "txtHTMLmailJpegQualitaet", "Label37"},
          {"Label51"}, {"Label39"}, {"txtHTMLMailDateiIgnorEnd"}, {"Label40", "txtHTMLMailDateiIgnorSize", "Label41"},
          {"Label33"}}},
        {"picFonts",
         {{"Label55", "CmbFonts(0)", "CmbFontSize(0)", "PicFontColor(0)", "cmdUeberschriftFont(0)"},
          {"lblErsatzschrift(0)"},
          {"ChkFett(0)", "ChkKursiv(0)", "chkUnterstrichen(0)"},
          {"lblUeberschriftTest(0)"},
          {"Label56", "CmbFonts(1)", "CmbFontSize(1)", "PicFontColor(1)", "cmdUeberschriftFont(1)"},
          {"lblErsatzschrift(1)"},
          {"ChkFett(1)", "ChkKursiv(1)", "chkUnterstrichen(1)"},
          {"lblUeberschriftTest(1)"},
          {"Label58", "ChkLinkformatAktiv"},
          {"Label1(0)", "PicFontColor(2)"},
          {"Label1(1)", "PicFontColor(3)"},
          {"Label1(2)", "PicFontColor(4)"}}},
        {"picBildindex",
         {{"Label63", "Label62", "txtBildIndexSpalten"},
          {"Label65", "Label11", "txtBildindexBreite", "Label12"},
          {"", "Label10", "txtBildindexHoehe", "Label13"},
          {"Label61", "Label15", "txtBildindexJpegQualitaet", "Label35"}}},
        {"pickeineOptionen", {{"Label6"}}},
        {"pickeineOptionen2", {{"Label4"}}},
        {"pickeineOptionen3", {{"Label5"}}},
        {"picvieleBildereinf",
         {{"Label18"}, {"Label16"},
          {"Label17", "optBilderEinfuegenInReihen", "txtBildereinfuegenReihen"},
          {"", "optBilderEinfuegenMaxBreite", "txtBildereinfuegenMaxBreite", "Label72"},
          {"", "optBilderEinfuegenWieAnsicht"},
          {"Label69", "Label7", "txtBildereinfuegenAbstandX", "Label73"},
          {"", "Label26", "txtBildereinfuegenAbstandY", "Label27"},
          {"Label74", "chkOriginalgroesse", "chkSeitenverhaeltnis"},
          {"", "Label71", "txtBildereinfuegenBildBreite", "Label29"},
          {"", "Label70", "txtBildereinfuegenBildHoehe", "Label14"},
          {"Label19", "chkBildereinfuegenNameunten"}}},
        {"picgrößeändern", {{"chkLadenVerkleinert"}, {"lblBildKleinImAlbum"}, {"Label31"}, {"chkLiveMove"}, {"Label30"}}},
        {"picRaster",
         {{"chkGridShow"}, {"chkGridUse"}, {"Label86", "txtGridBreite", "Label84"},
          {"Label87", "txtGridHoehe", "Label85"}}},
        {"picSprache", {{"optLaguageGerman"}, {"optLanguageEnglish"}}},
        // The template exchange row shows: a command kept hidden would reach no user.
        {"picVorlagen", {{"Label9"}, {"cmdNeueVorlage"}, {"Label28"}, {"cmdNeuerStandard"}, {"Label42"},
                         {"cmdVorlageLaden"}, {"Label45"}, {"cmdVorlageImport", "cmdVorlageExport"}}},
        {"picStart", {{"chkStartFensterNichtMehr"}, {"chkMemoryBeimStart"}, {"Label44"}, {"cmdSpeicherOptimieren"}}},
    };
    return inhalte;
}

// "Name(i)" gives i; a plain name gives -1.
int ElementVon(const std::string& name)
{
    // Reads exactly one character: in "CmbFonts(1)" the third from the end is '(' and the next one
    // gives 1. A name like "Name(12)" fails the test and gives -1, so a control group can't go
    // beyond element 9. The size check keeps the indexing inside the string.
    if (name.size() > 3 && name.back() == ')' && name[name.size() - 3] == '(')
        return name[name.size() - 2] - '0';
    return -1;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The template panel's buttons and their handlers.
const std::map<std::string, void (Optionsfenster::*)()>& Vorlagenbefehle()
{
    // The handlers are stored unbound and called on the window that built the button. A template
    // button without a row here would fall through to the plain label at the end of
    // `BaueSteuerung`.
    static const std::map<std::string, void (Optionsfenster::*)()> befehle{
        {"cmdNeuerStandard", &Optionsfenster::cmdNeuerStandard_Click},
        {"cmdNeueVorlage", &Optionsfenster::cmdNeueVorlage_Click},
        {"cmdVorlageLaden", &Optionsfenster::cmdVorlageLaden_Click},
        {"cmdVorlageExport", &Optionsfenster::cmdVorlageExport_Click},
        {"cmdVorlageImport", &Optionsfenster::cmdVorlageImport_Click},
    };
    return befehle;
}

// The low byte is red, the next green, the third blue, the reverse of the usual RRGGBB order:
// 0x0080FF becomes red 255, green 128, blue 0. Bits above the third byte are dropped.
QColor AlsQColor(int32_t farbe) { return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF); }

}  // namespace

Optionsfenster::Optionsfenster(std::vector<std::string> schriftarten, QWidget* eltern)
    : QDialog(eltern), mSchriftarten(std::move(schriftarten))
{
    setObjectName(QStringLiteral("frmVorlage"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    mBaum = new QTreeWidget(this);
    mBaum->setObjectName("TreeView1");
    mBaum->setHeaderHidden(true);
    mBaum->setFixedWidth(200);
    mPanels = new QStackedWidget(this);
    // The first page added is the one the stack shows, so the area starts blank. `Aktualisiere`
    // comes back to this page whenever the model's panel name is not in `mPanelWidgets`.
    mLeer = new QWidget(mPanels);
    mPanels->addWidget(mLeer);
    // `BauePanel` asks the model for the kind and the label of a control before `Form_Load` has
    // run below, so those two answers must not depend on loaded data.
    for (const char* panel : AllePanels()) {
        QWidget* w = BauePanel(Panelinhalte().at(panel));
        w->setObjectName(panel);
        mPanels->addWidget(w);
        mPanelWidgets[panel] = w;
    }
    oben->addWidget(mBaum);
    oben->addWidget(mPanels, 1);
    haupt->addLayout(oben, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (const char* name : {"cmdTotalOK", "cmdOK", "cmdAbbrechen"}) {
        auto* k = new QPushButton(this);
        k->setObjectName(name);
        knoepfe->addWidget(k);
        mSteuerungen[name] = k;
    }
    haupt->addLayout(knoepfe);
    auto* totalOK = static_cast<QPushButton*>(mSteuerungen["cmdTotalOK"]);
    auto* ok = static_cast<QPushButton*>(mSteuerungen["cmdOK"]);
    auto* abbrechen = static_cast<QPushButton*>(mSteuerungen["cmdAbbrechen"]);
    // Enter in a text box presses the default button, so there it closes the window without
    // applying.
    abbrechen->setDefault(true);
    connect(totalOK, &QPushButton::clicked, this, [this] { cmdTotalOK_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });

    mModell.Form_Load();
    const auto& knoten = Optionsknoten22();
    std::vector<QTreeWidgetItem*> items;
    for (const Optionsknoten& k : knoten) {
        // `eltern` counts from 1 and `items` from 0: "Fonts" with parent 7 hangs under items[6],
        // "SchriftÜ". A row naming a parent that is not made yet makes `at` throw. The item gets
        // only its key here; its text comes from `Aktualisiere`.
        auto* item = k.eltern == 0 ? new QTreeWidgetItem(mBaum) : new QTreeWidgetItem(items.at(k.eltern - 1));
        item->setData(0, Qt::UserRole, QString::fromUtf8(k.schluessel));
        items.push_back(item);
    }
    mBaum->expandAll();
    connect(mBaum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        mModell.TreeView1_Click(item->data(0, Qt::UserRole).toString().toStdString());
        Aktualisiere();
    });
    resize(760, 520);
    Aktualisiere();
    // The window is the timer's context, so the tick is dropped if the window is destroyed first.
    // Callbacks such as `speicherOptimieren` can be set only after the constructor has returned;
    // the tick's `Aktualisiere` then picks them up and enables the button.
    QTimer::singleShot(10, this, [this] { Timer1_Timer(); });
}

QWidget* Optionsfenster::BauePanel(const Zeilen& zeilen)
{
    auto* panel = new QWidget(mPanels);
    auto* gitter = new QGridLayout(panel);
    int zeile = 0;
    for (const auto& reihe : zeilen) {
        for (size_t spalte = 0; spalte < reihe.size(); ++spalte) {
            if (reihe[spalte].empty())
                continue;
            // A lone control fills the whole row, and a lone text wraps; a text beside controls
            // stays one line.
            const bool allein = reihe.size() == 1;
            // Five is the length of the longest row in `Panelinhalte`, the one with a label, two
            // lists, a colour and a button. With a longer row this number has to grow too, or lone
            // controls stop short of the last column.
            const int breite = allein ? 5 : 1;
            // The control has no parent yet. Once its layout belongs to the panel, Qt makes the
            // panel its parent, and the panel deletes it.
            QWidget* w = BaueSteuerung(reihe[spalte]);
            if (auto* text = qobject_cast<QLabel*>(w); text && !allein)
                text->setWordWrap(false);
            const std::string beschriftung = mModell.BeschriftungFuer(reihe[spalte]);
            if (beschriftung.empty()) {
                gitter->addWidget(w, zeile, static_cast<int>(spalte), 1, breite);
                continue;
            }
            // The box without a caption of its own, and its label beside it: a click on the label
            // changes the option as the model says.
            auto* paar = new QHBoxLayout;
            paar->setSpacing(0);
            paar->addWidget(w);
            // The label's name comes from the model and not from `Panelinhalte`, but it takes the
            // same way through `BaueSteuerung`, so it is registered and refreshed like the other
            // controls. The cast holds only while that name yields a label.
            auto* text = static_cast<QLabel*>(BaueSteuerung(beschriftung));
            text->setWordWrap(false);
            paar->addWidget(text, 1);
            gitter->addLayout(paar, zeile, static_cast<int>(spalte), 1, breite);
        }
        ++zeile;
    }
    // `zeile` is now one past the last row. That empty row takes the surplus height, so the
    // controls stay together at the top.
    gitter->setRowStretch(zeile, 1);
    return panel;
}

// The model's kind decides first; the name's prefix counts only for what the model doesn't class
// as box, option, clickable label or text. The signals connected for boxes, texts and lists report
// user input and not values set by code, so a refresh doesn't come back as a change. The entry in
// `mSteuerungen` at the end is what lets `Aktualisiere` reach the control.
QWidget* Optionsfenster::BaueSteuerung(const std::string& name)
{
    QWidget* w = nullptr;
    const int i = ElementVon(name);
    switch (mModell.Art(name)) {
    case Steuerungsart::Haken: {
        auto* box = new QCheckBox;
        // Qt has already flipped the box when this runs. `Aktualisiere` then sets it to the
        // model's value, so a click that the model doesn't follow is undone on the screen.
        connect(box, &QCheckBox::clicked, this, [this, name] { mModell.Klick(name); Aktualisiere(); });
        w = box;
        break;
    }
    case Steuerungsart::Wahl: {
        auto* knopf = new QRadioButton;
        // Qt would otherwise group the options of one panel by itself and refuse to uncheck the
        // checked one. Which options exclude each other is left to the model, and `Aktualisiere`
        // sets each one from its value.
        knopf->setAutoExclusive(false);
        connect(knopf, &QRadioButton::clicked, this, [this, name] { mModell.Klick(name); Aktualisiere(); });
        w = knopf;
        break;
    }
    case Steuerungsart::Beschriftung: {
        auto* text = new ui::Klicklabel(nullptr, [this, name] {
            mModell.Klick(name);
            Aktualisiere();
        });
        text->setCursor(ui::FrmDummy::HandCursor());
        w = text;
        break;
    }
    case Steuerungsart::Text: {
        auto* feld = new QLineEdit;
        // Only a box with a number rule gets the guard. For other names the lookup gives null and
        // the box stays a plain text box.
        if (const Zahlenfeld* zahlen = FindeZahlenfeld(name))
            ui::BewacheZahlfeld(*feld, zahlen->Regel());
        connect(feld, &QLineEdit::textEdited, this, [this, name](const QString& t) {
            mModell.Change(name, t.toStdString());
            Aktualisiere();
        });
        w = feld;
        break;
    }
    default:
        // Both prefixes are needed: the comparison heeds case, so "CmbFontSize(0)" does not start
        // with "CmbFonts". `i` is the element number from the name, not the chosen row of the
        // list.
        if (name.starts_with("CmbFonts") || name.starts_with("CmbFontSize")) {
            auto* liste = new QComboBox;
            liste->setMinimumContentsLength(name.starts_with("CmbFontSize") ? 3 : 14);
            const bool groesse = name.starts_with("CmbFontSize");
            connect(liste, &QComboBox::activated, this, [this, liste, groesse, i] {
                const std::string text = liste->currentText().toStdString();
                if (groesse)
                    mModell.WaehleGroesse(i, text);
                else
                    mModell.WaehleSchrift(i, text);
                Aktualisiere();
            });
            w = liste;
        } else if (name.starts_with("PicFontColor")) {
            auto* farbe = new QPushButton;
            farbe->setFixedSize(48, 22);
            connect(farbe, &QPushButton::clicked, this, [this, i] { mModell.PicFontColor_Click(i); Aktualisiere(); });
            w = farbe;
        } else if (name.starts_with("cmdUeberschriftFont")) {
            auto* knopf = new QPushButton("…");
            knopf->setFixedWidth(32);
            connect(knopf, &QPushButton::clicked, this, [this, i] { mModell.cmdUeberschriftFont_Click(i); });
            w = knopf;
        } else if (name == "cmdSpeicherOptimieren") {
            auto* knopf = new QPushButton;
            connect(knopf, &QPushButton::clicked, this, [this] { cmdSpeicherOptimieren_Click(); });
            w = knopf;
        } else if (const auto befehl = Vorlagenbefehle().find(name); befehl != Vorlagenbefehle().end()) {
            auto* knopf = new QPushButton;
            connect(knopf, &QPushButton::clicked, this, [this, handler = befehl->second] { (this->*handler)(); });
            w = knopf;
        } else {
            auto* text = new QLabel;
            const bool voransicht = name.starts_with("lblUeberschriftTest");
            text->setWordWrap(!voransicht);
            // The font preview shows what fits: a large font must not widen the window.
            if (voransicht)
                text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            w = text;
        }
    }
    w->setObjectName(Q(name));
    mSteuerungen[name] = w;
    return w;
}

void Optionsfenster::Timer1_Timer()
{
    // Stored numbers outside their boxes' bounds are reported in one message, before the window
    // shows the filled boxes.
    album::ZeigeMeldungen(mModell.Timer1_Timer(mSchriftarten));
    Aktualisiere();
}

void Optionsfenster::Aktualisiere()
{
    setWindowTitle(Q(mModell.Titel()));
    const auto& texte = mModell.Knotentexte();
    int p = 0;
    // The iterator visits a node, then its children, then the next sibling. The table in
    // `Optionsknoten22` has the same order, so `p` is the node's position less one; a table in
    // another order would put texts on the wrong nodes. If there are fewer texts than nodes, the
    // last nodes keep what they show.
    for (QTreeWidgetItemIterator it(mBaum); *it; ++it, ++p)
        if (p < static_cast<int>(texte.size()))
            (*it)->setText(0, Q(texte[p]));
    auto panel = mPanelWidgets.find(mModell.Panel());
    mPanels->setCurrentWidget(panel == mPanelWidgets.end() ? mLeer : panel->second);

    for (auto& [name, w] : mSteuerungen) {
        // Keeps the control silent while its value is set, so that showing the model's state
        // triggers no handler. The block ends with each pass of the loop.
        const QSignalBlocker sperre(w);
        const int i = ElementVon(name);
        const QString beschriftung = Q(mModell.Beschriftung(name));
        // The order of the branches matters. Colour fields are push buttons, and the font hint and
        // preview are labels, so their name tests must come before the general button and label
        // branches. The `cmdUeberschriftFont` buttons match no branch and keep their "…".
        if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable()) {
            // A box with a label beside it shows that label's text, and names its own for a
            // screen reader.
            const bool mitLabel = !mModell.BeschriftungFuer(name).empty();
            box->setText(mitLabel ? QString() : beschriftung);
            box->setAccessibleName(mitLabel ? beschriftung : QString());
            box->setChecked(mModell.Wert(name) != 0);
        } else if (auto* feld = qobject_cast<QLineEdit*>(w)) {
            // Setting the text puts the cursor at the end. Without this test, typing in the middle
            // of a box would throw the cursor to the end after each character, since each edit
            // leads here.
            if (feld->text() != Q(mModell.Text(name)))
                feld->setText(Q(mModell.Text(name)));
        } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
            const bool groesse = name.starts_with("CmbFontSize");
            // The list is filled once. While the model has no entries yet the count stays 0, and
            // the next call tries again; after that, changes to the model's list no longer reach
            // the box.
            if (liste->count() == 0)
                for (const std::string& s : groesse ? mModell.Schriftgroessen(i) : mModell.Schriftliste(i))
                    liste->addItem(Q(s));
            // A choice that is not in the list gives index -1, which leaves the box without a
            // selection instead of showing a wrong entry.
            liste->setCurrentIndex(
                liste->findText(Q(groesse ? mModell.GewaehlteGroesse(i) : mModell.GewaehlteSchrift(i))));
        } else if (name.starts_with("lblErsatzschrift")) {
            // The font the system gives for the chosen name where that font is missing.
            const QString hinweis = Q(mModell.Ersatzschrifthinweis(
                i, QFontInfo(QFont(Q(mModell.GewaehlteSchrift(i)))).family().toStdString()));
            static_cast<QLabel*>(w)->setText(hinweis);
            w->setVisible(!hinweis.isEmpty());
        } else if (name.starts_with("PicFontColor")) {
            w->setStyleSheet(QString("background-color: %1; border: 1px solid gray")
                                 .arg(AlsQColor(mModell.PicFontColor(i)).name()));
        } else if (name.starts_with("lblUeberschriftTest")) {
            auto* vorschau = static_cast<QLabel*>(w);
            const Vorschau& v = mModell.Voransicht(i);
            QFont schrift(Q(v.schriftart));
            // Qt accepts only point sizes above zero; with 0 or less the preview keeps the default
            // size.
            if (v.groesse > 0)
                schrift.setPointSizeF(v.groesse);
            schrift.setBold(v.fett);
            schrift.setItalic(v.kursiv);
            schrift.setUnderline(v.unterstrichen);
            vorschau->setFont(schrift);
            vorschau->setStyleSheet(
                QString("color: %1; background-color: %2").arg(AlsQColor(v.farbe).name(), AlsQColor(v.grund).name()));
            vorschau->setText(beschriftung);
        } else if (auto* schalter = qobject_cast<QPushButton*>(w); schalter && !name.starts_with("cmdUeberschriftFont")) {
            schalter->setText(beschriftung);
        } else if (auto* text = qobject_cast<QLabel*>(w)) {
            text->setText(beschriftung);
        }
        // Names without "cmd" and "cmdOK" follow the model. The memory button depends on its
        // callback, and import and export on the running command. The remaining buttons, such as
        // "cmdAbbrechen", match no case and stay enabled, so the window can still be closed.
        if (!name.starts_with("cmd") || name == "cmdOK")
            w->setEnabled(mModell.Aktiv(name));
        else if (name == "cmdSpeicherOptimieren")
            w->setEnabled(static_cast<bool>(speicherOptimieren));
        else if (name == "cmdVorlageImport" || name == "cmdVorlageExport")
            w->setEnabled(!mVorlagenbefehl);
    }
}

void Optionsfenster::cmdOK_Click()
{
    // An apply before the fill's tick would write the unfilled boxes over the album's settings.
    Timer1_Timer();
    // The consequences are kept in a local value, because the window is refreshed first and the
    // callback runs last, when the applied state is already visible. The callback must not delete
    // the window: `cmdTotalOK_Click` still calls `close` afterwards.
    const Uebernahmefolgen folgen = mModell.cmdOK_Click();
    Aktualisiere();
    if (nachUebernahme)
        nachUebernahme(folgen);
}

void Optionsfenster::cmdTotalOK_Click()
{
    cmdOK_Click();
    close();
}

void Optionsfenster::cmdAbbrechen_Click() { close(); }

// `QDialog` would take Escape as a rejection and close, so the key ends here. Other keys go on to
// it, among them Enter for the default button.
void Optionsfenster::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void Optionsfenster::cmdSpeicherOptimieren_Click()
{
    // The handler is public and can be called while its button is disabled; calling an empty
    // function would throw.
    if (speicherOptimieren)
        speicherOptimieren();
}

void Optionsfenster::cmdNeuerStandard_Click()
{
    // `SpeichereNeuenStandard` gets nothing from the dialog, so the choices made here have to be
    // applied before it runs.
    cmdOK_Click();
    album::Melde(vorlagen::SpeichereNeuenStandard());
}

void Optionsfenster::cmdNeueVorlage_Click()
{
    // The handler outlives the window, which may delete itself when it closes.
    auto fortschritt = zeigeFortschritt;
    close();
    // The progress function goes in as a copy and the end handler captures nothing, so neither
    // needs the window, which is already closed at this point.
    vorlagen::SpeichereVorlage(album::FrageNachMeldungen, fortschritt,
                               [](album::Ergebnis<vorlagen::Speicherausgang> ergebnis) { (void)album::Melde(std::move(ergebnis)); });
}

void Optionsfenster::cmdVorlageLaden_Click()
{
    // Copied before `close` because the member can go with the window. Play mode is then switched
    // off before the load starts; without a callback that step is skipped.
    auto aus = spielmodusAus;
    close();
    if (aus)
        aus();
    (void)album::Melde(vorlagen::LadeAlbumvorlage(""));
}

void Optionsfenster::cmdVorlageExport_Click()
{
    // The greying comes before the start. If the command ended at once and the flag were set only
    // afterwards, nothing would clear it and both buttons would stay disabled.
    beginneVorlagenbefehl();
    vorlagen::VorlageExportieren(vorlagenbefehlEnde());
}

void Optionsfenster::cmdVorlageImport_Click()
{
    beginneVorlagenbefehl();
    vorlagen::VorlageImportieren(vorlagenbefehlEnde());
}

void Optionsfenster::beginneVorlagenbefehl()
{
    // The flag alone changes nothing on the screen; the refresh turns it into the disabled state.
    // One flag serves both commands, so an export also locks the import button.
    mVorlagenbefehl = true;
    Aktualisiere();
}

// The returned function has to run once for every command begun, after a failure too, or import
// and export stay disabled. It touches widgets, so it belongs on the GUI thread.
vorlagen::Befehlsende Optionsfenster::vorlagenbefehlEnde()
{
    // What failed is shown also when the window has gone meanwhile.
    return [fenster = QPointer<Optionsfenster>(this)](album::Ergebnis<bool> ergebnis) {
        // The guarded pointer turns null when the window is destroyed. A window that is only
        // closed still exists and gets its buttons back.
        if (fenster) {
            fenster->mVorlagenbefehl = false;
            fenster->Aktualisiere();
        }
        (void)album::Melde(std::move(ergebnis));
    };
}

}  // namespace options
