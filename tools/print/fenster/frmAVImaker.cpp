/*
 * Puts a dialog around an AviMacher and copies the maker's state into its widgets. The add and
 * write commands answer through callbacks that show the messages and then call Zeige, which is
 * also installed as the maker's Anzeigen hook. The first showEvent starts a one-shot timer, and
 * its tick hands the folder and the entries to the maker. Picture1 covers the other widgets until
 * that run calls back.
 */
#include "tools/print/fenster/frmAVImaker.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Zahlen.h"
#include "ui/Gestaltung.h"
#include "ui/Zahlfeld.h"

namespace druck {

namespace {

QString text(const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(album::Text(deutsch, englisch));
}

}  // namespace

frmAVImaker::frmAVImaker(std::string ordner, std::vector<Explorereintrag> eintraege, QWidget* eltern)
    : QDialog(eltern), mOrdner(std::move(ordner)), mEintraege(std::move(eintraege))
{
    setObjectName(QStringLiteral("frmAVImaker"));
    setWindowTitle(text("Brisora Videos erstellen", "Brisora Videomaker"));
    resize(560, 360);
    lstDIBList = new QListWidget(this);
    lstDIBList->setGeometry(8, 8, 300, 250);
    imgPreview = new QLabel(this);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setGeometry(320, 8, 232, 174);
    imgPreview->setAlignment(Qt::AlignCenter);
    lblfps = new QLabel(text("Frames pro sekunde: (1 - 30):", "Frames per second (1 - 30):"), this);
    lblfps->setGeometry(320, 192, 180, 21);
    txtFPS = new QLineEdit(QString::number(mMacher.txtFPS), this);
    txtFPS->setObjectName(QStringLiteral("txtFPS"));
    txtFPS->setGeometry(504, 192, 48, 21);
    // An accepted number goes straight to the maker, rounded to a whole rate. Zeige does not write
    // the field, so the rate flows in this direction only.
    ui::BewacheZahlfeld(*txtFPS, kBildrate, [this](double wert) { mMacher.txtFPS = platform::Runde32(wert); });
    cmdFileOpen = new QPushButton(QStringLiteral("Add BMP file to list..."), this);
    cmdFileOpen->setGeometry(8, 266, 150, 25);
    cmdClearList = new QPushButton(QStringLiteral("Clear file list"), this);
    cmdClearList->setGeometry(164, 266, 144, 25);
    cmdWriteAVI = new QPushButton(text("Erzeuge AVI...", "Write AVI ..."), this);
    cmdWriteAVI->setGeometry(320, 266, 232, 25);
    lblStatus = new QLabel(this);
    lblStatus->setGeometry(8, 300, 544, 21);

    // The wait panel covers the window while the selection is converted.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, 560, 360);
    // The panel is created after its siblings and so lies above them, but a plain child widget
    // paints no background: without the fill the controls beneath would show through.
    Picture1->setAutoFillBackground(true);
    Label1 = new QLabel(text("Bitte warten Bitmaps werden für Video (AVI) vorbereitet",
                             "Please wait while the bitmaps will be provided"),
                        Picture1);
    Label1->setGeometry(40, 130, 480, 24);
    Label1->setAlignment(Qt::AlignCenter);
    Shape2 = new QProgressBar(Picture1);
    Shape2->setGeometry(40, 170, 480, 20);
    // Zeige passes Fortschritt to the bar unscaled, so the maker has to count in per cent.
    Shape2->setRange(0, 100);

    connect(cmdFileOpen, &QPushButton::clicked, this, [this] {
        mMacher.cmdFileOpen_Click([this](const album::Nachrichten& meldungen) {
            album::ZeigeMeldungen(meldungen);
            Zeige();
        });
    });
    connect(cmdClearList, &QPushButton::clicked, this, [this] {
        mMacher.cmdClearList_Click();
        Zeige();
    });
    connect(cmdWriteAVI, &QPushButton::clicked, this, [this] {
        mMacher.cmdWriteAVI_Click(mOrdner, [this](const album::Nachrichten& meldungen) {
            album::ZeigeMeldungen(meldungen);
            Zeige();
        });
    });
    // Installed before Form_Load, when all widgets exist: Zeige dereferences them, so an update
    // raised while loading finds them ready.
    mMacher.Anzeigen = [this] { Zeige(); };
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
    ui::KachelBoxHintergrund(*Picture1, ui::FrmDummy::PicBackround1());
    mMacher.Form_Load();
}

void frmAVImaker::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event comes again when the dialog is hidden and reopened; the flag keeps the
    // conversion to one start per window.
    if (mGestartet)
        return;
    mGestartet = true;
    QTimer::singleShot(500, this, &frmAVImaker::Timer1_Timer);
}

void frmAVImaker::Timer1_Timer()
{
    mMacher.Timer1_Timer(mOrdner, mEintraege, [this](const album::Nachrichten& meldungen) {
        album::ZeigeMeldungen(meldungen);
        // Done whatever the messages say, so the window is uncovered after a failed conversion
        // too.
        Picture1->hide();
        Zeige();
    });
}

void frmAVImaker::Zeige()
{
    Shape2->setValue(mMacher.Fortschritt);
    // Refilling the widget loses its selection and scroll position, so it is done only when the
    // list differs from the copy shown last.
    if (mListe != mMacher.lstDIBList) {
        mListe = mMacher.lstDIBList;
        lstDIBList->clear();
        for (const std::string& p : mMacher.lstDIBList)
            lstDIBList->addItem(QString::fromStdString(p));
    }
    // The preview is drawn again only when its path changes, not at each refresh of the status or
    // progress.
    if (mGezeigt != mMacher.imgPreview) {
        mGezeigt = mMacher.imgPreview;
        ui::MaleBildInBox(*imgPreview, mGezeigt, true);
    }
    lblStatus->setText(QString::fromStdString(mMacher.lblStatus));
    cmdClearList->setEnabled(mMacher.cmdClearListEnabled);
    cmdWriteAVI->setEnabled(mMacher.cmdWriteAVIEnabled);
}

}  // namespace druck

#include "moc_frmAVImaker.cpp"
