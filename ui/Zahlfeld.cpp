#include "ui/Zahlfeld.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "album/Meldung.h"

namespace ui {

namespace {

constexpr const char* kName = "Zahlwaechter";

// Holds back the click of a button whose press took the keyboard from a field that refused its
// text: the command would otherwise run, with the value brought back, before the user read why.
class Klicksperre : public QObject {
public:
    explicit Klicksperre(QAbstractButton& knopf) : QObject(&knopf), mKnopf(knopf) { knopf.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != &mKnopf || ereignis->type() != QEvent::MouseButtonRelease)
            return false;
        mKnopf.setDown(false);
        // Done at once: a deletion waits for the event loop, and the next click is the user's.
        mKnopf.removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    QAbstractButton& mKnopf;
};

// Keeps the value a field had and judges the text the user leaves it with.
class Zahlwaechter : public QObject {
public:
    Zahlwaechter(QLineEdit& feld, const album::Zahlregel& regel, std::function<void(double)> genommen,
                 std::function<void(double)> folgt)
        : QObject(&feld), mRegel(regel), mFeld(feld), mGenommen(std::move(genommen)), mFolgt(std::move(folgt)),
          mAngenommen(feld.text())
    {
        setObjectName(kName);
        feld.installEventFilter(this);
        connect(&feld, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (mSchreibt)
                return;
            mOffen = true;
            if (mFolgt)
                if (const auto zahl = album::FeldZahl(text.toStdString(), mRegel))
                    mFolgt(*zahl);
        });
        // A text the window puts there (not typed, so not modified) is the field's value.
        connect(&feld, &QLineEdit::textChanged, this, [this] {
            if (!mSchreibt && !mFeld.isModified()) {
                mAngenommen = mFeld.text();
                mOffen = false;
            }
        });
    }

    void SetzeRegel(const album::Zahlregel& regel) { mRegel = regel; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != &mFeld)
            return false;
        switch (ereignis->type()) {
        case QEvent::FocusIn:
            // A window may write its field with its signals held back: what the field shows when
            // the user comes to it is its value, unless the user's typing still waits there
            // (after a pop-up menu or another window had the focus).
            if (!mOffen)
                mAngenommen = mFeld.text();
            break;
        case QEvent::FocusOut: {
            // A pop-up menu or another program's window only borrows the focus: the user goes on
            // typing afterwards.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason || pruefe())
                break;
            // The button pressed to leave the field (it has the keyboard now) is not clicked.
            if (auto* knopf = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                knopf && grund == Qt::MouseFocusReason)
                new Klicksperre(*knopf);
            break;
        }
        case QEvent::KeyPress: {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !pruefe())
                return true;  // a refused text never reaches the dialog's default button
            break;
        }
        default:
            break;
        }
        return false;
    }

public:
    // True when the field takes its text (or holds nothing typed since it last judged).
    bool pruefe()
    {
        if (!mOffen)
            return true;
        mOffen = false;
        const std::string text = mFeld.text().toStdString();
        if (const auto ablehnung = album::Ablehnung(text, mRegel)) {
            schreibe(mAngenommen);
            LehneAb(mFeld, *ablehnung);
            return false;
        }
        const double wert = *album::FeldZahl(text, mRegel);
        schreibe(QString::fromStdString(album::Zahlanzeige(wert)));
        mAngenommen = mFeld.text();
        if (mGenommen)
            mGenommen(wert);
        return true;
    }

private:
    // Typed in, so the window takes the text as it takes typing.
    void schreibe(const QString& text)
    {
        if (mFeld.text() == text)
            return;
        mSchreibt = true;
        mFeld.selectAll();
        mFeld.insert(text);
        mSchreibt = false;
    }

    album::Zahlregel mRegel;
    QLineEdit& mFeld;
    std::function<void(double)> mGenommen;
    std::function<void(double)> mFolgt;
    QString mAngenommen;
    bool mOffen = false;  // typed since the field last judged its text or the window wrote it
    bool mSchreibt = false;
};

// The field that has the keyboard, when it is a field of numbers.
Zahlwaechter* waechterMitTastatur()
{
    QWidget* fokus = QApplication::focusWidget();
    QObject* waechter = fokus ? fokus->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<Zahlwaechter*>(waechter);
}

// Every way to press a button obeys the field that has the keyboard: a shortcut (Alt and the
// button's letter, or any other key a command of the window listens to) and a click on a button
// that leaves the keyboard where it is (a tool button) come only after the field has judged its
// text, and not at all when it refuses it. A button that takes the keyboard makes the field judge
// as it leaves it (`Klicksperre`); Return is the field's own key.
class Knopfwache : public QObject {
public:
    explicit Knopfwache(QObject* anwendung) : QObject(anwendung) { anwendung->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::Shortcut:
            if (Zahlwaechter* w = waechterMitTastatur())
                return !w->pruefe();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* knopf = qobject_cast<QAbstractButton*>(objekt);
            Zahlwaechter* w = knopf ? waechterMitTastatur() : nullptr;
            if (!w || knopf->window() != static_cast<QWidget*>(w->parent())->window())
                return false;
            if (w->pruefe())
                return false;
            mGesperrt = knopf;  // its release clicks nothing either
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (mGesperrt && objekt == mGesperrt) {
                mGesperrt = nullptr;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QObject> mGesperrt;
};

void wacheUeberKnoepfe()
{
    static QPointer<Knopfwache> wache;
    if (!wache && qApp)
        wache = new Knopfwache(qApp);
}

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

void BewacheZahlfeld(QLineEdit& feld, const album::Zahlregel& regel, std::function<void(double)> genommen,
                     std::function<void(double)> folgt)
{
    wacheUeberKnoepfe();
    new Zahlwaechter(feld, regel, std::move(genommen), std::move(folgt));
}

void SetzeZahlregel(QLineEdit& feld, const album::Zahlregel& regel)
{
    if (auto* waechter = feld.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        static_cast<Zahlwaechter*>(waechter)->SetzeRegel(regel);
}

}  // namespace ui
