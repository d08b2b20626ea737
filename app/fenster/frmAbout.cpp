/*
 * Builds the about dialog once in its constructor, with fixed positions and with texts in the
 * language chosen at that moment. The link and the system-information button do not act
 * themselves: their handlers call three replaceable function members, which the constructor fills
 * with the real desktop services last. Since the handlers read these members only when clicked, a
 * caller can swap them after construction.
 */
#include "app/fenster/frmAbout.h"

#include <QDesktopServices>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "album/Kern.h"
#include "app/shell/Hilfsdialoge.h"
#include "app/fenster/Bilder.h"
#include "app/fenster/Einstellungen.h"
#include "platform/Bildschirm.h"

namespace hauptfenster {

using platform::ZuPixel;

namespace {

// Makes a bold, wrapping label owned by `eltern`. A `punkte` of 0 keeps the label's own font size,
// so only positive values set one.
QLabel* beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h, double punkte)
{
    // Positions in twips, as the window's design gives them.
    auto* label = new QLabel(text, eltern);
    label->setGeometry(ZuPixel(x), ZuPixel(y), ZuPixel(b), ZuPixel(h));
    label->setWordWrap(true);
    QFont schrift = label->font();
    schrift.setBold(true);
    if (punkte > 0)
        schrift.setPointSizeF(punkte);
    label->setFont(schrift);
    label->setStyleSheet(QStringLiteral("color: rgb(128, 128, 255); background: transparent;"));
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* eltern) : QDialog(eltern)
{
    // Read once: a dialog already built keeps its texts when the language changes later.
    const bool englisch = album::Englisch();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(englisch ? QStringLiteral("About Brisora") : QStringLiteral("Info zu Brisora"));
    // Has to come before the banner, which takes its width from the dialog's width().
    setFixedSize(ZuPixel(6225), ZuPixel(4275));
    setStyleSheet(QStringLiteral("QDialog { background: black; }"));

    auto* banner = new QLabel(this);
    banner->setGeometry(0, 0, width(), 75);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setPixmap(Bannerbild(width(), banner->height(), devicePixelRatioF()));
    auto* link = beschriftung(this, QString::fromUtf8(kWebadresse), 120, 1440, 3800, 390, 0);
    link->setObjectName(QStringLiteral("Label2"));
    link->setCursor(Qt::PointingHandCursor);
    // The signal comes only from an anchor in rich text, which is why the plain address set above
    // is replaced by an <a> element below. The href "x" is just a placeholder: the handler ignores
    // it and opens kWebadresse.
    connect(link, &QLabel::linkActivated, this, [this] { Label2_Click(); });
    link->setText(QStringLiteral("<a style=\"color: rgb(128,128,255)\" href=\"x\">%1</a>").arg(QString::fromUtf8(kWebadresse)));
    lblDescription = beschriftung(this, englisch ? QStringLiteral("The freeware for digital photo albums")
                                                 : QStringLiteral("Die Freeware für digitale Fotoalben"),
                                  120, 2130, 3015, 750, 13.5);
    lblVersion = beschriftung(this, Version(), 3510, 2280, 2325, 225, 8.25);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    beschriftung(this, englisch ? QStringLiteral("Brisora for Linux") : QStringLiteral("Brisora für Linux"), 3480, 2580, 1845, 225, 0);
    auto* linie = new QFrame(this);
    linie->setGeometry(8, ZuPixel(3015), 392, 2);
    linie->setStyleSheet(QStringLiteral("background: rgb(128, 128, 255);"));
    lblDisclaimer = beschriftung(this,
                                 englisch ? QStringLiteral("This program is free. Use it at your own risk; "
                                                           "the authors accept no liability for lost data.")
                                          : QStringLiteral("Dieses Programm ist frei. Die Nutzung geschieht auf eigene "
                                                           "Gefahr; für verlorene Daten wird nicht gehaftet."),
                                 135, 3300, 4380, 825, 0);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(ZuPixel(4830), ZuPixel(3180), ZuPixel(1215), ZuPixel(435));
    // Push buttons in a QDialog are auto-default unless told otherwise; with this off on both
    // buttons, Enter does not press one merely because it is there.
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdSysteminfo = new QPushButton(QStringLiteral("Systeminfo"), this);
    cmdSysteminfo->setObjectName(QStringLiteral("cmdSysteminfo"));
    cmdSysteminfo->setGeometry(ZuPixel(4830), ZuPixel(3660), ZuPixel(1215), ZuPixel(435));
    cmdSysteminfo->setAutoDefault(false);
    connect(cmdSysteminfo, &QPushButton::clicked, this, &frmAbout::cmdSysteminfo_Click);

    // The whole string is taken as the program name and the argument list is empty, so a name with
    // spaces is not split into arguments. Detached, the program runs on after Brisora ends.
    Starte = [](const std::string& programm) { return QProcess::startDetached(QString::fromStdString(programm), {}); };
    OeffneAdresse = [](const QString& adresse) { QDesktopServices::openUrl(QUrl(adresse)); };
    // A configured program wins and is returned without checking that it exists. Only an empty or
    // absent setting leads to the search, which counts a candidate as present when findExecutable
    // finds it.
    Systeminfoprogramm = [] {
        const QString konfiguriert = Benutzereinstellungen().value(QStringLiteral("Systeminfo/Programm")).toString();
        if (!konfiguriert.isEmpty())
            return konfiguriert.toStdString();
        return shell::SucheSysteminfo([](const std::string& name) {
            return !QStandardPaths::findExecutable(QString::fromStdString(name)).isEmpty();
        });
    };
}

QString frmAbout::Version() const
{
    const QStringList teile = QStringLiteral(BRISORA_VERSION).split(QChar('.'));
    return QStringLiteral("Version: %1.%2.%3").arg(teile.value(0, "0"), teile.value(1, "0"), teile.value(2, "0"));
}

void frmAbout::cmdSysteminfo_Click()
{
    // The program is looked up anew on each click, so a changed setting takes effect while the
    // dialog is open.
    shell::StartSysInfo(Systeminfoprogramm(), Starte);
}

void frmAbout::Label2_Click()
{
    OeffneAdresse(QString::fromUtf8(kWebadresse));
}

}  // namespace hauptfenster

#include "moc_frmAbout.cpp"
