#include "app/frmHinweis.h"

#include <QEvent>

#include "album/Kern.h"

namespace {

// Positions in twips, as the window was laid out; 15 twips a pixel.
QRect twips(int links, int oben, int breite, int hoehe)
{
    return QRect(links / 15, oben / 15, breite / 15, hoehe / 15);
}

}  // namespace

frmHinweis::frmHinweis(QWidget* eltern)
    : QDialog(eltern), chkNichtMehr(new QCheckBox(this)), cmdOK(new QPushButton("OK", this)),
      lblHinwnummer(new QLabel(this)), lblHinweistext(new QLabel(this)),
      Label1(new QLabel("   Diesen Hinweis nicht mehr melden", this))
{
    setWindowTitle("Hinweis");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(6075 / 15, 3930 / 15);
    setStyleSheet("QDialog { background: rgb(192, 192, 192); }");
    chkNichtMehr->setGeometry(twips(120, 3030, 195, 210));
    cmdOK->setGeometry(twips(2400, 3420, 1215, 435));
    cmdOK->setAutoDefault(false);
    lblHinwnummer->setGeometry(twips(3150, 2490, 675, 255));
    lblHinwnummer->setVisible(false);
    lblHinweistext->setGeometry(twips(105, 165, 5820, 2760));
    lblHinweistext->setWordWrap(true);
    lblHinweistext->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont fett("MS Sans Serif", 10);
    fett.setBold(true);
    lblHinweistext->setFont(fett);
    Label1->setGeometry(twips(330, 3030, 4980, 255));
    Label1->installEventFilter(this);
    setTabOrder(chkNichtMehr, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    Form_Load();
}

void frmHinweis::Form_Load()
{
    if (album::kern().ProgrammOptionen.Sprache == "englisch")
        Label1->setText("This notice will no longer report");
}

void frmHinweis::cmdOK_Click()
{
    const int nummer = lblHinwnummer->text().toInt();
    imaging::SetzeHinweisAus(nummer, chkNichtMehr->isChecked());
    accept();
}

void frmHinweis::Label1_Click()
{
    chkNichtMehr->setChecked(!chkNichtMehr->isChecked());
}

bool frmHinweis::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Label1 && ereignis->type() == QEvent::MouseButtonRelease) {
        Label1_Click();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Hinweisfenster::ZeigeHinweis(int nummer, const std::string& text)
{
    frmHinweis fenster;
    fenster.lblHinwnummer->setText(QString::number(nummer));
    fenster.lblHinweistext->setText(QString::fromStdString(text));
    fenster.exec();
}
