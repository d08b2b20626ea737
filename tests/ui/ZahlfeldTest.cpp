// The one field of typed numbers in a shown window, driven by keys: what the field takes is shown
// in the program's language and handed on, what it refuses is refused with the message, the value
// it had comes back and the field keeps the keyboard, whichever way the user leaves it.

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "album/Eingabe.h"
#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/ui/QtAnwendung.h"
#include "ui/Zahlfeld.h"

namespace {

// How the user leaves the field after typing.
enum class Weg {
    Tab,           // to the next field
    Return,        // the dialog's default button
    Kurztaste,     // Alt and the underlined letter of a button, which does not take the keyboard
    Tastenkuerzel, // another key a button listens to (Ctrl+D), which does not take the keyboard
    Mausklick,     // a click on the button "Take", which takes the keyboard
    Werkzeugknopf, // a click on a tool button, which leaves the keyboard in the field
    UeberAufklapp,       // a pop-up menu borrows the keyboard first, then Tab
    UeberAnderesFenster  // another window borrows the keyboard first, then Tab
};

// A dialog with the field (whole numbers from -200 to 200, holding 12), a second field and four
// buttons, OK the default one, "Take" by Alt+T, "Do" by Ctrl+D and a tool button, each noting the
// field's text when pressed.
class Zahlfenster : public QDialog {
public:
    Zahlfenster()
    {
        auto* spalte = new QVBoxLayout(this);
        feld = new QLineEdit(QStringLiteral("12"), this);
        anderes = new QLineEdit(this);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        nimm = new QPushButton(QStringLiteral("&Take"), this);
        auto* tu = new QPushButton(QStringLiteral("Do"), this);
        tu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        werkzeug = new QToolButton(this);
        werkzeug->setText(QStringLiteral(">"));
        werkzeug->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard where it is
        ok->setDefault(true);
        for (QWidget* w : {static_cast<QWidget*>(feld), static_cast<QWidget*>(anderes), static_cast<QWidget*>(ok),
                           static_cast<QWidget*>(nimm), static_cast<QWidget*>(tu), static_cast<QWidget*>(werkzeug)})
            spalte->addWidget(w);
        for (QAbstractButton* k : {static_cast<QAbstractButton*>(ok), static_cast<QAbstractButton*>(nimm),
                                   static_cast<QAbstractButton*>(tu), static_cast<QAbstractButton*>(werkzeug)})
            connect(k, &QAbstractButton::clicked, this, [this] { gedrueckt.push_back(feld->text().toStdString()); });
        ui::BewacheZahlfeld(
            *feld, album::GanzeZahlen(-200, 200), [this](double wert) { genommen.push_back(wert); },
            [this](double wert) { gefolgt.push_back(wert); });
    }
    QLineEdit* feld;
    QLineEdit* anderes;
    QPushButton* nimm;
    QToolButton* werkzeug;
    std::vector<std::string> gedrueckt;
    std::vector<double> genommen;
    std::vector<double> gefolgt;
};

class Zahlfeld : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
    }

    // Types `text` over the field's text and leaves the field the way `weg` says.
    static void tippe(Zahlfenster& f, const std::string& text, Weg weg)
    {
        testhilfe::Tippe(*f.feld, QString::fromStdString(text));
        EXPECT_EQ(f.feld->text().toStdString(), text);  // every key shows what it typed
        switch (weg) {
        case Weg::Tab: QTest::keyClick(f.feld, Qt::Key_Tab); break;
        case Weg::Return: QTest::keyClick(f.feld, Qt::Key_Return); break;
        case Weg::Kurztaste: QTest::keyClick(f.feld, Qt::Key_T, Qt::AltModifier); break;
        case Weg::Tastenkuerzel: QTest::keyClick(f.feld, Qt::Key_D, Qt::ControlModifier); break;
        case Weg::Mausklick: QTest::mouseClick(f.nimm, Qt::LeftButton); break;
        case Weg::Werkzeugknopf: QTest::mouseClick(f.werkzeug, Qt::LeftButton); break;
        case Weg::UeberAufklapp:
        case Weg::UeberAnderesFenster: {
            // The keyboard goes to the pop-up or the other window and comes back, as the window
            // system tells the field.
            const Qt::FocusReason grund =
                weg == Weg::UeberAufklapp ? Qt::PopupFocusReason : Qt::ActiveWindowFocusReason;
            QFocusEvent fort(QEvent::FocusOut, grund), zurueck(QEvent::FocusIn, grund);
            QApplication::sendEvent(f.feld, &fort);
            // Only borrowed: the typing waits, unjudged.
            EXPECT_EQ(f.feld->text().toStdString(), text);
            QApplication::sendEvent(f.feld, &zurueck);
            QTest::keyClick(f.feld, Qt::Key_Tab);
            break;
        }
        }
    }
};

TEST_F(Zahlfeld, TakesWhatItsRuleTakesAndRefusesTheRestWhicheverWayTheUserLeavesIt)
{
    struct Fall {
        const char* getippt;
        Weg weg;
        const char* deutsch;  // what the field shows then in the German program, "" where it refuses
        const char* englisch;
    } faelle[] = {
        {"-30", Weg::Tab, "-30", "-30"},
        {"007", Weg::Return, "7", "7"},
        {"-0", Weg::Kurztaste, "0", "0"},
        {"1e2", Weg::UeberAufklapp, "100", "100"},
        {"12,5", Weg::Tab, "", ""},
        {"12.5", Weg::Return, "", ""},
        {"-", Weg::Kurztaste, "", ""},
        {"abc", Weg::UeberAufklapp, "", ""},
        {"12,5", Weg::UeberAnderesFenster, "", ""},
        {"-150", Weg::UeberAnderesFenster, "-150", "-150"},
        {"250", Weg::Tab, "", ""},
        {"-300", Weg::Return, "", ""},
        {"", Weg::Kurztaste, "", ""},
        {"40", Weg::Mausklick, "40", "40"},
        {"4,5", Weg::Mausklick, "", ""},
        {"0050", Weg::Tastenkuerzel, "50", "50"},
        {"x7", Weg::Tastenkuerzel, "", ""},
        {"199", Weg::Werkzeugknopf, "199", "199"},
        {"201", Weg::Werkzeugknopf, "", ""},
        {"9", Weg::Kurztaste, "9", "9"},
    };
    for (const bool englisch : {false, true}) {
        album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.getippt) + " way " + std::to_string(static_cast<int>(f.weg)) +
                         (englisch ? " englisch" : " deutsch"));
            const std::string erwartet = englisch ? f.englisch : f.deutsch;
            const bool genommen = !erwartet.empty();
            mMeldungen->gezeigt.clear();
            Zahlfenster fenster;
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
            tippe(fenster, f.getippt, f.weg);
            if (genommen) {
                EXPECT_EQ(fenster.feld->text().toStdString(), erwartet);
                EXPECT_EQ(fenster.genommen, std::vector<double>{*album::GetippteZahl(erwartet)});
            } else {
                // Refused: said once, with the rule's message; the value before is back and the
                // field has the keyboard again, its text selected for typing over.
                ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
                const album::Nachricht ablehnung = *album::Ablehnung(f.getippt, album::GanzeZahlen(-200, 200));
                EXPECT_EQ(mMeldungen->gezeigt[0].text, ablehnung.text);
                EXPECT_EQ(mMeldungen->gezeigt[0].titel, ablehnung.titel);
                EXPECT_EQ(fenster.feld->text(), "12");
                EXPECT_TRUE(testhilfe::WarteBis([&] { return fenster.feld->hasFocus(); }));
                EXPECT_EQ(fenster.feld->selectedText(), "12");
                EXPECT_TRUE(fenster.genommen.empty());
            }
            EXPECT_EQ(mMeldungen->gezeigt.size(), genommen ? 0U : 1U);
            // No way to press a button presses it after a refused text; a taken text presses it,
            // and its command reads what the field shows now.
            std::vector<std::string> gedrueckt;
            if (genommen && f.weg != Weg::Tab && f.weg != Weg::UeberAufklapp && f.weg != Weg::UeberAnderesFenster)
                gedrueckt.push_back(erwartet);
            EXPECT_TRUE(testhilfe::WarteBis([&] { return fenster.gedrueckt.size() >= gedrueckt.size(); }));
            EXPECT_EQ(fenster.gedrueckt, gedrueckt);
            // Key by key the typing's numbers are heard as they form, whatever the verdict.
            std::vector<double> gefolgt;
            const QString getippt = QString::fromUtf8(f.getippt);
            for (qsizetype n = 1; n <= getippt.size(); ++n)
                if (const auto zahl = album::FeldZahl(getippt.left(n).toStdString(), album::GanzeZahlen(-200, 200)))
                    gefolgt.push_back(*zahl);
            EXPECT_EQ(fenster.gefolgt, gefolgt);
            // A refusal holds back that one press only: the same way presses the button next time.
            if (!genommen && f.weg != Weg::Tab && f.weg != Weg::UeberAufklapp
                && f.weg != Weg::UeberAnderesFenster) {
                tippe(fenster, "5", f.weg);
                EXPECT_TRUE(testhilfe::WarteBis([&] { return !fenster.gedrueckt.empty(); }));
                EXPECT_EQ(fenster.gedrueckt, std::vector<std::string>{"5"});
            }
        }
    }
}

// The value a refusal brings back is what the window last put there, or what the field last
// took: never a text the user typed and left unjudged for a pop-up menu.
TEST_F(Zahlfeld, ARefusalBringsBackTheValueTheFieldHadNotTheTypingBefore)
{
    Zahlfenster fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
    // The window writes its field (a slider moved, a record loaded): that is its value now.
    fenster.feld->setText(QStringLiteral("40"));
    tippe(fenster, "abc", Weg::UeberAufklapp);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    EXPECT_EQ(fenster.feld->text(), "40");
    // A value taken, then a refusal: the value taken comes back.
    tippe(fenster, "-7", Weg::Tab);
    mMeldungen->gezeigt.clear();
    tippe(fenster, "x", Weg::UeberAnderesFenster);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    EXPECT_EQ(fenster.feld->text(), "-7");
    EXPECT_EQ(fenster.genommen, std::vector<double>{-7});
    // The window writes the field while it has the keyboard (its slider turned by the wheel):
    // that is its value now.
    fenster.feld->setText(QStringLiteral("55"));
    mMeldungen->gezeigt.clear();
    QTest::keyClick(fenster.feld, Qt::Key_End);
    QTest::keyClicks(fenster.feld, QStringLiteral("x"));
    QTest::keyClick(fenster.feld, Qt::Key_Tab);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    EXPECT_EQ(fenster.feld->text(), "55");
    // Only what the user typed is judged: a text the window put there passes untouched.
    fenster.feld->setText(QStringLiteral("999"));
    mMeldungen->gezeigt.clear();
    fenster.feld->setFocus();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster.feld->hasFocus(); }));
    QTest::keyClick(fenster.feld, Qt::Key_Tab);
    EXPECT_TRUE(testhilfe::WarteBis([&] { return fenster.anderes->hasFocus(); }));
    EXPECT_EQ(fenster.feld->text(), "999");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
