#include "ui/FrageDialog.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

#include "platform/Bildschirm.h"
#include "ui/Gestaltung.h"
#include "ui/Modalanzeige.h"

namespace ui {

using platform::ZuPixelGerundet;

namespace {

// Messages end their lines with CR (or CR LF); a label breaks lines only at LF.
QString mitZeilen(const std::string& text)
{
    QString zeilen = QString::fromStdString(text);
    zeilen.replace("\r\n", "\n");
    zeilen.replace('\r', '\n');
    return zeilen;
}

// The design places of the window and its text, in pixels.
const QSize kEntwurf(ZuPixelGerundet(album::kFrageBreite), ZuPixelGerundet(album::kFrageHoehe));
const QRect kTextfeld(ZuPixelGerundet(1050), ZuPixelGerundet(210), ZuPixelGerundet(4365), ZuPixelGerundet(1695));

// Room the window frame and the desktop's panels may take around the window.
constexpr int kRand = 48;

// The text with every word wider than `breite` made breakable after each character, and the
// width of its widest word.
std::pair<QString, int> wortweise(const QString& text, const QFontMetrics& mass, int breite)
{
    static const QRegularExpression kWort(QStringLiteral("[^\\s\\x{200B}]+"));
    QString ergebnis;
    int breitestes = 0;
    qsizetype bis = 0;
    for (auto treffer = kWort.globalMatch(text); treffer.hasNext();) {
        const auto wort = treffer.next();
        ergebnis += text.mid(bis, wort.capturedStart() - bis);
        bis = wort.capturedEnd();
        const int w = mass.horizontalAdvance(wort.captured());
        if (w <= breite) {
            ergebnis += wort.captured();
            breitestes = std::max(breitestes, w);
            continue;
        }
        for (const QChar zeichen : wort.captured()) {
            ergebnis += zeichen;
            ergebnis += QChar(0x200B);
        }
        breitestes = breite;
    }
    ergebnis += text.mid(bis);
    return {ergebnis, breitestes};
}

constexpr const char* kWorte[] = {"ja", "ja alle", "nein", "nein alle", "ok", "abbrechen", "abbruch", "wiederholen",
                                  "ignorieren"};
constexpr const char* kNamen[] = {"cmdJa", "cmdJaAlle", "cmdNein", "cmdNeinAlle", "cmdOK", "cmdAbbrechen",
                                  "cmdAbbruch", "cmdWiederholen", "cmdIgnorieren"};

}  // namespace

frmFrageJaNeinAlle::frmFrageJaNeinAlle(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("frmFrageJaNeinAlle");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The design size is the least; a long message makes the window larger (`passeGroesseAn`).
    setMinimumSize(kEntwurf);
    resize(kEntwurf);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(kTextfeld);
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
    for (const auto& s : symbole) {
        auto* bild = new QLabel(this);
        bild->setObjectName(s.name);
        bild->setGeometry(ZuPixelGerundet(300), ZuPixelGerundet(s.oben), 32, 32);
        bild->setPixmap(style()->standardIcon(s.bild).pixmap(32, 32));
        mSymbole[s.symbol] = bild;
    }
    for (size_t i = 0; i < std::size(kWorte); ++i) {
        auto* knopf = new QPushButton(this);
        knopf->setObjectName(kNamen[i]);
        knopf->setAutoDefault(false);
        const std::string wort = kWorte[i];
        connect(knopf, &QPushButton::clicked, this, [this, wort] { Knopf_Click(wort); });
        mKnoepfe[wort] = knopf;
    }
}

void frmFrageJaNeinAlle::Form_Load()
{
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
    for (const auto& [wort, knopf] : mKnoepfe) {
        knopf->hide();
        knopf->setDefault(false);
    }
    for (const auto& [symbol, bild] : mSymbole)
        bild->setVisible(symbol == layout.symbol);
    mKnopfLinks.clear();
    for (const auto& k : layout.knoepfe) {
        auto* knopf = Knopf(k.wort);
        if (!knopf)
            continue;
        mKnopfLinks[k.wort] = ZuPixelGerundet(k.links);
        knopf->show();
    }
    passeGroesseAn();
    ordneAn();
    if (layout.vorgabe < layout.knoepfe.size())
        if (auto* vorgabe = Knopf(layout.knoepfe[layout.vorgabe].wort)) {
            vorgabe->setDefault(true);
            vorgabe->setFocus();
        }
    mAntwort.clear();
}

void frmFrageJaNeinAlle::passeGroesseAn()
{
    // The text wraps at blanks and after path separators. A word wider than the text field, or a
    // text taller than it, makes the window wider or taller, but never larger than the screen; a
    // word wider than that wraps anywhere.
    Label1->ensurePolished();
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize frei = bildschirm ? bildschirm->availableGeometry().size() - QSize(kRand, kRand) : kEntwurf;
    const QSize rahmen = kEntwurf - kTextfeld.size();  // the window around the text field
    const int hoechstBreite = std::max(kTextfeld.width(), frei.width() - rahmen.width());
    const int hoechstHoehe = std::max(kTextfeld.height(), frei.height() - rahmen.height());

    const int innen = Label1->contentsMargins().left() + Label1->contentsMargins().right()
                      + 2 * Label1->frameWidth() + 2 * Label1->margin() + 4;
    const auto text = wortweise(Label1->text(), QFontMetrics(Label1->font()), hoechstBreite - innen);
    Label1->setText(text.first);
    int breite = std::clamp(text.second + innen, kTextfeld.width(), hoechstBreite);
    auto hoeheFuer = [&](int b) { return std::max(kTextfeld.height(), Label1->heightForWidth(b)); };
    int hoehe = hoeheFuer(breite);
    while (hoehe > hoechstHoehe && breite < hoechstBreite) {
        breite = std::min(hoechstBreite, breite + breite / 4);
        hoehe = hoeheFuer(breite);
    }
    hoehe = std::min(hoehe, hoechstHoehe);
    resize(kEntwurf + QSize(breite, hoehe) - kTextfeld.size());
}

void frmFrageJaNeinAlle::ordneAn()
{
    // The text field takes what the window has beyond its design size; the buttons keep their
    // places relative to the bottom and the middle.
    const QSize mehr = size() - kEntwurf;
    Label1->setGeometry(QRect(kTextfeld.topLeft(), kTextfeld.size() + mehr));
    for (const auto& [wort, links] : mKnopfLinks)
        if (auto* knopf = Knopf(wort))
            knopf->setGeometry(links + mehr.width() / 2, ZuPixelGerundet(album::kKnopfOben) + mehr.height(),
                               ZuPixelGerundet(album::kKnopfBreite), ZuPixelGerundet(album::kKnopfHoehe));
}

void frmFrageJaNeinAlle::Knopf_Click(const std::string& wort)
{
    mAntwort = wort;
    accept();
}

QPushButton* frmFrageJaNeinAlle::Knopf(const std::string& wort) const
{
    const auto it = mKnoepfe.find(wort);
    return it == mKnoepfe.end() ? nullptr : it->second;
}

QLabel* frmFrageJaNeinAlle::Symbolbild(album::Symbol symbol) const
{
    return mSymbole.at(symbol);
}

void frmFrageJaNeinAlle::reject()
{
    mAntwort.clear();
    QDialog::reject();
}

void frmFrageJaNeinAlle::resizeEvent(QResizeEvent* ereignis)
{
    ordneAn();
    KachelFormHintergrund(*this, FrmDummy::PicBackround1());
    QDialog::resizeEvent(ereignis);
}

std::string QtMeldungsdienst::Zeige(const std::string& text, album::Stil stil, const std::string& titel)
{
    frmFrageJaNeinAlle fenster;
    GehoertZumVorderfenster(fenster);
    fenster.Form_Load();
    fenster.LegeAus(album::LegeMeldungAus(text, stil, titel));
    fenster.exec();
    return fenster.Antwort();
}

}  // namespace ui
