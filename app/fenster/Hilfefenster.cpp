/*
 * Shows help pages in one top-level window built around a text browser. Zeige is the way in: it
 * finds or makes the window, hangs it on the right parent, loads the page and brings it to the
 * front. The browser keeps the history, and its signals drive the buttons and the title. Closing
 * destroys the window, so the reference Zeige returns holds only until then.
 */
#include "app/fenster/Hilfefenster.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "app/fenster/frmMDI.h"

namespace hauptfenster {

Hilfefenster::Hilfefenster(QWidget* eltern)
    : QWidget(eltern, Qt::Window), mBrowser(new QTextBrowser(this)), mZurueck(new QToolButton(this)),
      mVor(new QToolButton(this)), mInhalt(new QToolButton(this))
{
    setObjectName(QStringLiteral("Hilfefenster"));
    // Deletion on close also clears the QPointer in Zeige, so the next call builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    mBrowser->setObjectName(QStringLiteral("Hilfeseite"));
    // Pages of the book open here; addresses outside it go to the desktop.
    mBrowser->setOpenExternalLinks(true);
    mZurueck->setObjectName(QStringLiteral("cmdZurueck"));
    mVor->setObjectName(QStringLiteral("cmdVor"));
    mInhalt->setObjectName(QStringLiteral("cmdInhalt"));
    auto* leiste = new QHBoxLayout;
    for (QToolButton* knopf : {mZurueck, mVor, mInhalt})
        leiste->addWidget(knopf);
    leiste->addStretch();
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(leiste);
    aufbau->addWidget(mBrowser);
    connect(mZurueck, &QToolButton::clicked, mBrowser, &QTextBrowser::backward);
    connect(mVor, &QToolButton::clicked, mBrowser, &QTextBrowser::forward);
    connect(mBrowser, &QTextBrowser::backwardAvailable, mZurueck, &QToolButton::setEnabled);
    connect(mBrowser, &QTextBrowser::forwardAvailable, mVor, &QToolButton::setEnabled);
    connect(mInhalt, &QToolButton::clicked, this, [this] {
        mBrowser->setSource(mBrowser->source().resolved(QUrl(QStringLiteral("index.htm"))));
    });
    connect(mBrowser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(mBrowser->documentTitle()); });
    // There is no history yet; once pages load, the browser's signals set both buttons.
    mZurueck->setEnabled(false);
    mVor->setEnabled(false);
    resize(760, 600);
}

void Hilfefenster::keyPressEvent(QKeyEvent* ereignis)
{
    // Escape closes it, as it closes every other window of the program; the page and the buttons
    // leave it to the window.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void Hilfefenster::zeigeSeite(const std::string& datei)
{
    // Set on each call, not in the constructor, so a window already open takes on a changed
    // language.
    mZurueck->setText(QString::fromUtf8(album::Text("Zurück", "Back")));
    mVor->setText(QString::fromUtf8(album::Text("Vor", "Forward")));
    mInhalt->setText(QString::fromUtf8(album::Text("Inhalt", "Contents")));
    mBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(datei)));
}

Hilfefenster& Hilfefenster::Zeige(const std::string& datei)
{
    static QPointer<Hilfefenster> offen;
    QWidget* eltern = QApplication::activeModalWidget();
    if (!eltern)
        eltern = frmMDI::Instanz();
    // Changing the parent hides the window and, without Qt::Window, would embed it as a child;
    // show() below brings it back.
    if (!offen)
        offen = new Hilfefenster(eltern);
    else if (offen->parentWidget() != eltern)
        offen->setParent(eltern, Qt::Window);
    offen->zeigeSeite(datei);
    offen->show();
    offen->raise();
    offen->activateWindow();
    return *offen;
}

}  // namespace hauptfenster
