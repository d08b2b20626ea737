#include "tools/print/fenster/frmDruckenMulti.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "album/Kern.h"
#include "tools/print/fenster/QtDrucker.h"
#include "tools/print/fenster/Vorschaubox.h"

namespace druck {

namespace {

// Positions of the design, in pixels (twips ÷ 15).
constexpr int kBoxLinks = 4, kBoxOben = 54;
constexpr int kPanelBreite = 268;

// A label that toggles its check box when clicked, as the captions beside the small boxes do.
class Klickbeschriftung : public QLabel {
public:
    Klickbeschriftung(QWidget* eltern, std::function<void()> klick) : QLabel(eltern), mKlick(std::move(klick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            mKlick();
    }

private:
    std::function<void()> mKlick;
};

QPushButton* knopf(QWidget* eltern, int x, int y, int breite)
{
    auto* k = new QPushButton(eltern);
    k->setGeometry(x, y, breite, 23);
    return k;
}

QFrame* panel(QWidget* eltern, int x, int y, int breite, int hoehe, const char* farbe)
{
    auto* f = new QFrame(eltern);
    f->setGeometry(x, y, breite, hoehe);
    f->setStyleSheet(QStringLiteral("QFrame { background: %1 }").arg(QLatin1String(farbe)));
    return f;
}

}  // namespace

QLabel* frmDruckenMulti::beschriftung(const char* text, int x, int y, int breite)
{
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setGeometry(x, y, breite, 20);
    return l;
}

frmDruckenMulti::frmDruckenMulti(IDrucker& drucker, QWidget* eltern) : QDialog(eltern), mBlatt(drucker)
{
    setWindowTitle(QStringLiteral("Drucken"));
    resize(584, 381);
    Label1 = beschriftung("Drucker:", 4, 6, 64);
    lblAktiverDrucker = beschriftung("", 70, 6, 339);
    cmdDruckerEigenschaften = knopf(this, 480, 4, 100);
    cmdNeuBerechnen = knopf(this, 65, 28, 64);
    cmdZentrieren = knopf(this, 132, 28, 72);
    Label6 = beschriftung("Vorschau:", 4, 32, 60);
    mPicture1 = new Vorschaubox(mBlatt, this);
    mPicture1->setGeometry(kBoxLinks, kBoxOben, 302, 302);

    Shape1 = panel(this, 314, 60, kPanelBreite, 83, "#808080");
    Shape2 = panel(this, 315, 59, kPanelBreite, 83, "#E0E0E0");
    chkAllBilerMitNehmen = new QCheckBox(Shape2);
    chkAllBilerMitNehmen->setGeometry(8, 6, 16, 16);
    Label15 = new Klickbeschriftung(Shape2, [this] { mBlatt.Label15_Click(); Zeige(); });
    Label15->setGeometry(26, 4, 230, 20);
    Label2 = new QLabel(Shape2);
    Label2->setGeometry(8, 30, 70, 20);
    txtOben = new QLineEdit(Shape2);
    txtOben->setGeometry(90, 30, 70, 21);
    Label3 = new QLabel(Shape2);
    Label3->setGeometry(8, 56, 70, 20);
    txtLinks = new QLineEdit(Shape2);
    txtLinks->setGeometry(90, 56, 70, 21);

    Shape3 = panel(this, 314, 151, kPanelBreite, 167, "#808080");
    Shape4 = panel(this, 315, 150, kPanelBreite, 167, "#E0E0E0");
    Label10 = new QLabel(Shape4);
    Label10->setGeometry(8, 6, 80, 20);
    txtBreiteAbs = new QLineEdit(Shape4);
    txtBreiteAbs->setGeometry(90, 6, 70, 21);
    Label9 = new QLabel(Shape4);
    Label9->setGeometry(8, 32, 80, 20);
    txtHoeheAbs = new QLineEdit(Shape4);
    txtHoeheAbs->setGeometry(90, 32, 70, 21);
    Label14 = new QLabel(Shape4);
    Label14->setGeometry(8, 58, 80, 20);
    txtBreiteZoom = new QLineEdit(Shape4);
    txtBreiteZoom->setGeometry(90, 58, 70, 21);
    Label13 = new QLabel(Shape4);
    Label13->setGeometry(8, 84, 80, 20);
    txtHoeheZoom = new QLineEdit(Shape4);
    txtHoeheZoom->setGeometry(90, 84, 70, 21);
    chkVerzerrungZulassen = new QCheckBox(Shape4);
    chkVerzerrungZulassen->setGeometry(8, 114, 16, 16);
    Label16 = new Klickbeschriftung(Shape4, [this] { mBlatt.Label16_Click(); Zeige(); });
    Label16->setGeometry(26, 112, 230, 20);
    chkAlleBilderGleicheGroesse = new QCheckBox(Shape4);
    chkAlleBilderGleicheGroesse->setGeometry(8, 140, 16, 16);
    Label17 = new Klickbeschriftung(Shape4, [this] { mBlatt.Label17_Click(); Zeige(); });
    Label17->setGeometry(26, 138, 230, 20);
    for (QLineEdit* f : {txtOben, txtLinks, txtBreiteAbs, txtHoeheAbs, txtBreiteZoom, txtHoeheZoom})
        // Typing into the fields belongs to the placement editing; until then they show the values.
        f->setReadOnly(true);

    cmdSave = knopf(this, 315, 324, 60);
    cmdLoad = knopf(this, 380, 324, 60);
    cmdDrucken = knopf(this, 315, 354, 90);
    cmdVorschau = knopf(this, 409, 354, 90);
    cmdAbbrechen = knopf(this, 503, 354, 80);
    setzeTexte();

    connect(mPicture1, &Vorschaubox::Geaendert, this, &frmDruckenMulti::Zeige);
    const auto fuehreAus = [this](QPushButton* k, std::function<void()> handler) {
        connect(k, &QPushButton::clicked, this, [this, handler] {
            handler();
            Zeige();
        });
    };
    fuehreAus(cmdNeuBerechnen, [this] { mBlatt.cmdNeuBerechnen_Click(); });
    fuehreAus(cmdZentrieren, [this] { mBlatt.cmdZentrieren_Click(); });
    fuehreAus(cmdDruckerEigenschaften, [this] { mBlatt.cmdDruckerEigenschaften_Click(); });
    fuehreAus(cmdSave, [this] { mBlatt.cmdSave_Click(); });
    fuehreAus(cmdLoad, [this] { mBlatt.cmdLoad_Click(); });
    fuehreAus(cmdDrucken, [this] { mBlatt.cmdDrucken_Click(); });
    fuehreAus(cmdVorschau, [this] { mBlatt.cmdVorschau_Click(); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (auto [box, klick] : {std::pair{chkAllBilerMitNehmen, &Druckblatt::Label15_Click},
                              std::pair{chkVerzerrungZulassen, &Druckblatt::Label16_Click},
                              std::pair{chkAlleBilderGleicheGroesse, &Druckblatt::Label17_Click}})
        connect(box, &QCheckBox::clicked, this, [this, klick] {
            (mBlatt.*klick)();
            Zeige();
        });
    mBlatt.Anzeigen = [this] {
        Zeige();
        mPicture1->repaint();
    };
}

void frmDruckenMulti::setzeTexte()
{
    const auto t = [](const char* deutsch, const char* englisch) { return QString::fromUtf8(album::Text(deutsch, englisch)); };
    cmdSave->setText("Save");
    cmdLoad->setText("Load");
    cmdZentrieren->setText(t("Zentrieren", "Centering"));
    cmdNeuBerechnen->setText(t("Anordnen", "Arrange"));
    cmdDruckerEigenschaften->setText(t("Eigenschaften", "Properties"));
    cmdDrucken->setText(t("Drucken", "Printing"));
    cmdVorschau->setText(t("Seitenansicht", "Print preview"));
    cmdAbbrechen->setText(t("Abbrechen", "Cancel"));
    Label17->setText(t("  alle Bilder gleich groß", "  Picture all the same size"));
    Label16->setText(t("  Verzerrung zulassen", "  Distortion allow"));
    Label15->setText(t("  alle Bilder mitnehmen", "Take all the pictures"));
    Label10->setText(t("Breite:", "Width: "));
    Label9->setText(t("Höhe:", "Height: "));
    Label13->setText(t("Höhe(%):", "Height (%):"));
    Label14->setText(t("Breite(%):", "Beam (%):"));
    Label3->setText(t("Links:", "Links"));
    Label2->setText(t("Oben:", "Above:"));
    Label1->setText(t("Drucker:", "Printer"));
    Label6->setText(t("Vorschau:", "Preview: "));
}

bool frmDruckenMulti::Form_Load(const std::string& druckliste)
{
    mBlatt.BoxBreite = mPicture1->width();
    mBlatt.BoxHoehe = mPicture1->height();
    if (!mBlatt.Form_Load(druckliste))
        return false;
    Zeige();
    return true;
}

void frmDruckenMulti::Zeige()
{
    lblAktiverDrucker->setText(QString::fromStdString(mBlatt.lblAktiverDrucker));
    txtOben->setText(QString::fromStdString(mBlatt.txtOben));
    txtLinks->setText(QString::fromStdString(mBlatt.txtLinks));
    txtBreiteAbs->setText(QString::fromStdString(mBlatt.txtBreiteAbs));
    txtHoeheAbs->setText(QString::fromStdString(mBlatt.txtHoeheAbs));
    txtBreiteZoom->setText(QString::fromStdString(mBlatt.txtBreiteZoom));
    txtHoeheZoom->setText(QString::fromStdString(mBlatt.txtHoeheZoom));
    chkAllBilerMitNehmen->setChecked(mBlatt.chkAllBilerMitNehmen != 0);
    chkVerzerrungZulassen->setChecked(mBlatt.chkVerzerrungZulassen != 0);
    chkAlleBilderGleicheGroesse->setChecked(mBlatt.chkAlleBilderGleicheGroesse != 0);
    const bool frei = !mBlatt.DruckLaeuft;
    for (QPushButton* k : {cmdDrucken, cmdVorschau, cmdDruckerEigenschaften, cmdLoad})
        k->setEnabled(frei);
    mPicture1->update();
}

void frmDruckenMulti::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int hoehe = height() - lblAktiverDrucker->height() - kBoxOben;
    const int breite = width() - Shape2->width() - 2 * kBoxLinks - 8;
    // A window too small to hold the preview keeps its layout until the next resize.
    if (hoehe < 1 || breite < 1)
        return;
    mPicture1->setGeometry(kBoxLinks, kBoxOben, breite, hoehe);
    const int rechts = 2 * kBoxLinks + breite + 4;
    Shape2->move(rechts, Shape2->y());
    Shape4->move(rechts, Shape4->y());
    Shape1->move(rechts - 1, Shape1->y());
    Shape3->move(rechts - 1, Shape3->y());
    cmdDrucken->move(rechts, kBoxOben + hoehe - cmdDrucken->height());
    cmdVorschau->move(rechts + 94, cmdDrucken->y());
    // The template buttons stay between the lower panel and the print buttons.
    cmdSave->move(rechts, std::max(Shape4->y() + Shape4->height() + 4, cmdDrucken->y() - 28));
    cmdLoad->move(rechts + 65, cmdSave->y());
    cmdAbbrechen->move(rechts + kPanelBreite - cmdAbbrechen->width(), cmdDrucken->y());
    cmdDruckerEigenschaften->move(width() - cmdDruckerEigenschaften->width() - 4, cmdDruckerEigenschaften->y());
    mBlatt.Form_Resize(breite, hoehe);
    Zeige();
}

void frmDruckenMulti::Oeffne(const std::string& druckliste, QWidget* eltern,
                            const std::function<void(QDialog&)>& zeige)
{
    frmDruckenMulti fenster(SystemDrucker(), eltern);
    if (!fenster.Form_Load(druckliste))
        return;
    if (zeige)
        zeige(fenster);
    else
        fenster.exec();
}

}  // namespace druck
