#include "ui/Zahlfeld.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "album/Meldung.h"

namespace ui {

namespace {

// Remembers the text a field had when it got the focus and checks the text it is left with.
class Zahlwaechter : public QObject {
public:
    Zahlwaechter(QLineEdit& feld, album::Zahlart art) : QObject(&feld), mFeld(feld), mArt(art)
    {
        feld.installEventFilter(this);
        mAngenommen = feld.text();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != &mFeld)
            return false;
        if (ereignis->type() == QEvent::FocusIn) {
            mAngenommen = mFeld.text();
        } else if (ereignis->type() == QEvent::FocusOut) {
            // A pop-up menu or another program's window only borrows the focus: the user goes on
            // typing afterwards.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason)
                pruefe();
        } else if (ereignis->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !pruefe())
                return true;  // a refused text never reaches the dialog's default button
        }
        return false;
    }

private:
    // True when the field takes its text.
    bool pruefe()
    {
        const auto ablehnung = album::Ablehnung(mFeld.text().toStdString(), mArt);
        if (!ablehnung) {
            mAngenommen = mFeld.text();
            return true;
        }
        // Typed back in, so the window takes the old text as it takes typing.
        mFeld.selectAll();
        mFeld.insert(mAngenommen);
        LehneAb(mFeld, *ablehnung);
        return false;
    }

    QLineEdit& mFeld;
    album::Zahlart mArt;
    QString mAngenommen;
};

}  // namespace

void LehneAb(QLineEdit& feld, const album::Nachricht& nachricht)
{
    QTimer::singleShot(0, &feld, [feld = QPointer<QLineEdit>(&feld), nachricht] {
        album::ZeigeMeldung(nachricht);
        if (feld) {
            feld->setFocus(Qt::OtherFocusReason);
            feld->selectAll();
        }
    });
}

void BewacheZahlfeld(QLineEdit& feld, album::Zahlart art)
{
    new Zahlwaechter(feld, art);
}

}  // namespace ui
