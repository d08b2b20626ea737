/*
 * Shows program messages in a dialog that owns every possible button and symbol from the start and
 * reveals only those a message needs. The constructor builds the widgets, Form_Load gives them
 * captions, and LegeAus places the parts chosen by a computed layout. A click stores the button's
 * word in mAntwort and closes the dialog. Zeige runs these steps in that order for each message
 * and hands the answer back as a word.
 */
#include "app/ui/FrageDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/ui/Gestaltung.h"

namespace ui {

namespace {

// Design units are twips; 15 make one pixel at 96 dpi.
int px(double twips)
{
    // Adding one half before the cut rounds to the nearest pixel for lengths that aren't negative:
    // 1050 twips give 70, and 100 twips give 6.67, hence 7.
    return static_cast<int>(twips / 15.0 + 0.5);
}

// Messages end their lines with CR (or CR LF); a label breaks lines only at LF.
QString mitZeilen(const std::string& text)
{
    QString zeilen = QString::fromStdString(text);
    // CR LF has to be replaced first; otherwise its CR would become a second LF and leave a blank
    // line.
    zeilen.replace("\r\n", "\n");
    zeilen.replace('\r', '\n');
    return zeilen;
}

// The words are the keys under which layouts ask for buttons. They pair with kNamen by position,
// so both lists must grow together and in the same order.
constexpr const char* kWorte[] = {"ja", "ja alle", "nein", "nein alle", "ok", "abbrechen", "abbruch", "wiederholen",
                                  "ignorieren"};
constexpr const char* kNamen[] = {"cmdJa", "cmdJaAlle", "cmdNein", "cmdNeinAlle", "cmdOK", "cmdAbbrechen",
                                  "cmdAbbruch", "cmdWiederholen", "cmdIgnorieren"};

}  // namespace

frmFrageJaNeinAlle::frmFrageJaNeinAlle(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("frmFrageJaNeinAlle");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(album::kFrageBreite), px(album::kFrageHoehe));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(px(1050), px(210), px(4365), px(1695));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    // Messages carry file and page names; they are shown as they are, never as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFrameShape(QFrame::Box);
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet("background-color: rgb(224, 224, 224); font-weight: bold;");

    const struct { album::Symbol symbol; QStyle::StandardPixmap bild; const char* name; int oben; } symbole[] = {
        {album::Symbol::Information, QStyle::SP_MessageBoxInformation, "imgInfo", 780},
        {album::Symbol::Stopp, QStyle::SP_MessageBoxCritical, "imgCriticel", 810},
        {album::Symbol::Ausrufezeichen, QStyle::SP_MessageBoxWarning, "imgExclamation", 810},
        {album::Symbol::Frage, QStyle::SP_MessageBoxQuestion, "imgFrage", 780},
    };
    // The four pictures lie almost on top of each other, 20 pixels from the left and 52 or 54 from
    // the top, because LegeAus shows at most one of them.
    for (const auto& s : symbole) {
        auto* bild = new QLabel(this);
        bild->setObjectName(s.name);
        bild->setGeometry(px(300), px(s.oben), 32, 32);
        bild->setPixmap(style()->standardIcon(s.bild).pixmap(32, 32));
        mSymbole[s.symbol] = bild;
    }
    for (size_t i = 0; i < std::size(kWorte); ++i) {
        auto* knopf = new QPushButton(this);
        knopf->setObjectName(kNamen[i]);
        // Push buttons in a dialog are auto-default unless told otherwise; with that off, Enter
        // goes to the button LegeAus marks as default.
        knopf->setAutoDefault(false);
        const std::string wort = kWorte[i];
        // The word is captured by value, since the loop variable is gone by the time of a click.
        connect(knopf, &QPushButton::clicked, this, [this, wort] { Knopf_Click(wort); });
        mKnoepfe[wort] = knopf;
    }
}

void frmFrageJaNeinAlle::Form_Load()
{
    // Title and text set here are only starting values that LegeAus replaces, so this must run
    // before it.
    setWindowTitle(QString::fromStdString(album::FrageTitel()));
    for (const auto& [wort, knopf] : mKnoepfe)
        knopf->setText(QString::fromStdString(album::KnopfBeschriftung(wort)));
    Label1->setText("Label1");
    GestalteControls(*this);
}

void frmFrageJaNeinAlle::LegeAus(const album::MeldungsLayout& layout)
{
    Label1->setText(mitZeilen(layout.text));
    setWindowTitle(QString::fromStdString(layout.titel));
    // Everything is reset first, so the same window can be laid out again for another message
    // without old buttons or a second default remaining.
    for (const auto& [wort, knopf] : mKnoepfe) {
        knopf->hide();
        knopf->setDefault(false);
    }
    // A layout symbol without a picture leaves all four hidden.
    for (const auto& [symbol, bild] : mSymbole)
        bild->setVisible(symbol == layout.symbol);
    for (const auto& k : layout.knoepfe) {
        auto* knopf = Knopf(k.wort);
        // Words without a button of their own are passed over.
        if (!knopf)
            continue;
        knopf->setGeometry(px(k.links), px(album::kKnopfOben), px(album::kKnopfBreite), px(album::kKnopfHoehe));
        knopf->show();
    }
    if (!layout.knoepfe.empty())
        if (auto* erster = Knopf(layout.knoepfe.front().wort)) {
            // The first button of the layout answers to Enter, so the layout's order decides the
            // default answer.
            erster->setDefault(true);
            erster->setFocus();
        }
    mAntwort.clear();
}

void frmFrageJaNeinAlle::Knopf_Click(const std::string& wort)
{
    mAntwort = wort;
    // Even "nein" and "abbrechen" accept the dialog; the result code therefore says nothing about
    // the choice, only the stored word does.
    accept();
}

QPushButton* frmFrageJaNeinAlle::Knopf(const std::string& wort) const
{
    const auto it = mKnoepfe.find(wort);
    return it == mKnoepfe.end() ? nullptr : it->second;
}

QLabel* frmFrageJaNeinAlle::Symbolbild(album::Symbol symbol) const
{
    // Throws std::out_of_range for a symbol without a picture, whereas Knopf returns null for an
    // unknown word.
    return mSymbole.at(symbol);
}

void frmFrageJaNeinAlle::reject()
{
    // Escape and the close box arrive here, so leaving without a button gives an empty word.
    mAntwort.clear();
    QDialog::reject();
}

void frmFrageJaNeinAlle::resizeEvent(QResizeEvent* ereignis)
{
    KachelFormHintergrund(*this, FrmDummy::PicBackround1());
    QDialog::resizeEvent(ereignis);
}

std::string QtMeldungsdienst::Zeige(const std::string& text, int stil, const std::string& titel)
{
    frmFrageJaNeinAlle fenster;
    fenster.Form_Load();
    fenster.LegeAus(album::LegeMeldungAus(text, stil, titel));
    fenster.exec();
    return fenster.Antwort();
}

}  // namespace ui
