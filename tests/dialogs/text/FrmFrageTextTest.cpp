// The text dialog's window: captions in both languages, controls showing the model, OK and Cancel.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "Textfixture.h"
#include "album/Kern.h"
#include "dialogs/text/FrmFrageText.h"
#include "pages/Textfeld.h"
#include "pages/frmNotePad.h"
#include "support/Hilfezitate.h"

using textdialog::FrmFrageText;

namespace {

// Builds the text dialog on a text element of the fixture's page window and works it through its
// widgets, which Steuerung looks up by type and name. The number from text() ties the steps
// together: the dialog is opened on it, and record() gives the stored element to prepare
// beforehand and to compare after OK or Abbrechen. Clicks and typed text go through the dialog's
// model, and the record changes only with an accepted OK. The language is read from the program
// options, so each test sets it before it constructs the dialog.
class FrmFrageTextTest : public testhilfe::TextdialogTest {};

QString beschriftung(const FrmFrageText& f, const std::string& name)
{
    if (name == "FrmFrageText")
        return f.windowTitle();
    // The prefix is seven characters long and the rest is the zero-based tab: "SSTab1.2" gives
    // "2", the third tab.
    if (name.rfind("SSTab1.", 0) == 0)
        return f.Steuerung<QTabWidget>("SSTab1")->tabText(std::stoi(name.substr(7)));
    // Push buttons, radio buttons and check boxes all derive from QAbstractButton, so this one
    // lookup covers the three.
    if (auto* knopf = f.Steuerung<QAbstractButton>(name.c_str()))
        return knopf->text();
    if (auto* rahmen = f.Steuerung<QGroupBox>(name.c_str()))
        return rahmen->title();
    if (auto* label = f.Steuerung<QLabel>(name.c_str()))
        return label->text();
    // A name that matches no widget ends here, so the comparison fails and shows the name instead
    // of following a null pointer.
    return QStringLiteral("<fehlt>");
}

TEST_F(FrmFrageTextTest, BeschriftungenInBeidenSprachen)
{
    const int16_t nr = text("Hallo");
    // "französisch" stands for a language without captions of its own: the expectations below
    // treat it like German.
    for (const char* sprache : {"deutsch", "englisch", "französisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        FrmFrageText f(fenster(), nr, {});
        const bool englisch = std::string(sprache) == "englisch";
        for (const auto& [name, text] : textdialog::Beschriftungen(englisch))
            EXPECT_EQ(beschriftung(f, name).toStdString(), text) << name;
        EXPECT_EQ(f.windowTitle(), englisch ? "Properties of text" : "Eigenschaften zum Text");
        EXPECT_EQ(f.Steuerung<QTabWidget>("SSTab1")->tabText(2), englisch ? "Behavior " : "Bearbeiten");
    }
}

TEST_F(FrmFrageTextTest, NichtsIstAbgeschnitten)
{
    const int16_t nr = text("Hallo");
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        FrmFrageText f(fenster(), nr, {});
        f.show();
        auto* tab = f.Steuerung<QTabWidget>("SSTab1");
        for (int i = 0; i < tab->count(); ++i) {
            tab->setCurrentIndex(i);
            for (QWidget* w : tab->widget(i)->findChildren<QWidget*>()) {
                // findChildren also descends into the text boxes; their viewport and scroll bars
                // are placed by Qt and are not part of the dialog's layout.
                if (w->objectName().isEmpty() || w->parentWidget()->objectName() == "txtEingabe"
                    || qobject_cast<QPlainTextEdit*>(w->parentWidget()))
                    continue;
                SCOPED_TRACE(w->objectName().toStdString());
                // geometry() is in the parent's coordinates, so a control inside a frame is
                // measured against that frame, not against the tab.
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
                if (auto* knopf = qobject_cast<QPushButton*>(w)) {
                    // Eight pixels are kept for the button's border: a caption 60 wide needs a
                    // button of at least 68.
                    EXPECT_LE(knopf->fontMetrics().horizontalAdvance(knopf->text()) + 8, knopf->width());
                } else if (auto* wahl = qobject_cast<QAbstractButton*>(w)) {
                    // For check boxes and radio buttons the size hint also includes the indicator
                    // and its gap, which the width of the text alone would miss.
                    EXPECT_LE(wahl->sizeHint().width(), wahl->width());
                }
            }
        }
        // These three sit on the dialog itself, outside the tabs, so the loop above does not reach
        // them.
        for (const char* name : {"OK", "Abbrechen", "cmdHilfe"}) {
            auto* knopf = f.Steuerung<QPushButton>(name);
            EXPECT_TRUE(f.rect().contains(knopf->geometry())) << name;
            EXPECT_LE(knopf->fontMetrics().horizontalAdvance(knopf->text()) + 8, knopf->width()) << name;
        }
    }
}

TEST_F(FrmFrageTextTest, SteuerungenZeigenDasModell)
{
    const int16_t nr = text("");
    // A reference, not a copy: the checks after OK read through it what the dialog wrote into the
    // record.
    album::tTextElement& t = record(nr);
    t.Eingabetext = "Zeile 1\r\nZeile 2";
    t.Hyperlink = "Seite2";
    t.Groessenmodus() = 2;
    t.Tippmodus() = 2;
    FrmFrageText f(fenster(), nr, {});
    ASSERT_TRUE(f.geladen());
    EXPECT_EQ(f.Steuerung<QPlainTextEdit>("txtEingabe")->toPlainText(), "Zeile 1\nZeile 2");
    EXPECT_EQ(f.Steuerung<QLineEdit>("txtHyperlink")->text(), "Seite2");
    EXPECT_TRUE(f.Steuerung<QRadioButton>("OptBearbeiten2")->isChecked());
    // The dialog is not shown in this test, so isVisible() would be false for every control;
    // isHidden() tells whether this one was hidden explicitly.
    EXPECT_FALSE(f.Steuerung<QCheckBox>("chkUmbruchImWort")->isHidden());
    EXPECT_TRUE(f.Steuerung<QCheckBox>("chkTagestipp")->isChecked());
    EXPECT_TRUE(f.Steuerung<QRadioButton>("optTagestippEinzeilig1")->isChecked());
    EXPECT_TRUE(f.Steuerung<QPlainTextEdit>("txtTippDatenbank")->isEnabled());
    EXPECT_EQ(f.Steuerung<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(f.minimumSize(), QSize(407, 314));

    // Clicks go to the model's handlers.
    f.Steuerung<QRadioButton>("OptBearbeiten0")->click();
    EXPECT_TRUE(f.Steuerung<QCheckBox>("chkUmbruchImWort")->isHidden());
    f.Steuerung<QCheckBox>("chkTagestipp")->click();
    EXPECT_FALSE(f.Steuerung<QPlainTextEdit>("txtTippDatenbank")->isEnabled());
    f.Steuerung<QPushButton>("cmdLinkInhalt")->click();
    EXPECT_EQ(f.Steuerung<QLineEdit>("txtHyperlink")->text(), "<inhalt>");
    f.Steuerung<QPlainTextEdit>("txtEingabe")->clear();
    EXPECT_FALSE(f.Steuerung<QPushButton>("OK")->isEnabled());
    // click() does nothing on a disabled button, so the box needs text again before OK can be
    // pressed below. The editor's "\n" reaches the model as CR LF.
    f.Steuerung<QPlainTextEdit>("txtEingabe")->setPlainText("Neu\nzwei");
    EXPECT_EQ(f.modell().txtEingabe, "Neu\r\nzwei");
    EXPECT_TRUE(f.Steuerung<QPushButton>("OK")->isEnabled());

    // OK writes and closes.
    f.Steuerung<QPushButton>("OK")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(t.Eingabetext, "Neu\r\nzwei");
    EXPECT_EQ(t.Hyperlink, "<inhalt>");
    EXPECT_EQ(t.Groessenmodus(), 0);
    // Mode 2 was loaded; switching the tip box off is what stores 0.
    EXPECT_EQ(t.Tippmodus(), 0);
}

TEST_F(FrmFrageTextTest, AbbrechenAendertNichts)
{
    const int16_t nr = text("Hallo");
    // Copied by value, so that a change to the stored record would show in the comparison at the
    // end.
    const album::tTextElement vorher = record(nr);
    FrmFrageText f(fenster(), nr, {});
    f.Steuerung<QPlainTextEdit>("txtEingabe")->setPlainText("Anders");
    f.Steuerung<QRadioButton>("OptBearbeiten2")->click();
    f.Steuerung<QPushButton>("CmdLinkVor")->click();
    f.Steuerung<QCheckBox>("chkTagestipp")->click();
    f.Steuerung<QPushButton>("Abbrechen")->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(record(nr), vorher);
    EXPECT_EQ(fenster().Flaeche().Label1(nr)->Caption(), "Hallo");
}

// A text the page file cannot hold is refused at OK in the user's language: the dialog stays open
// with the text, and the element keeps its old one. The limit is on the bytes written, where a line
// break is CR LF and a letter beyond ASCII takes two bytes or more.
TEST_F(FrmFrageTextTest, ZuLangerTextBleibtImOffenenDialog)
{
    const QChar ae(0x00E4);
    struct Fall {
        const char* name;
        QString text;
        bool passt;
    };
    // The limit is 65535 bytes. 65534 letters and a line break make 65534 + 2 = 65536, one too
    // many; 32767 umlauts and an "a" make 2 * 32767 + 1 = 65535 and fit, while 32768 umlauts make
    // 65536.
    const Fall faelle[] = {
        {"genau die Grenze", QString(65535, u'a'), true},
        {"Umbruch als CR LF", QString(65534, u'a') + u'\n', false},
        {"Umlaute an der Grenze", QString(32767, ae) + u'a', true},
        {"Umlaute ueber der Grenze", QString(32768, ae), false},
        {"weit darueber", QString(100000, u'x'), false},
    };
    for (const char* sprache : {"deutsch", "englisch"}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(sprache) + ": " + fall.name);
            // Each case gets its own element, because an accepted text replaces "Hallo" in the
            // record.
            const int16_t nr = text("Hallo");
            const album::tTextElement vorher = record(nr);
            mMeldungen->gezeigt.clear();
            FrmFrageText f(fenster(), nr, {});
            f.show();
            auto* eingabe = f.Steuerung<QPlainTextEdit>("txtEingabe");
            eingabe->setPlainText(fall.text);
            f.Steuerung<QPushButton>("OK")->click();
            if (fall.passt) {
                EXPECT_EQ(f.result(), QDialog::Accepted);
                // The fitting texts hold no line break, so the stored UTF-8 equals the typed text
                // without a CR LF conversion.
                EXPECT_EQ(record(nr).Eingabetext, fall.text.toStdString());
                EXPECT_TRUE(mMeldungen->gezeigt.empty());
                continue;
            }
            // The result alone would not prove that the dialog stayed open: a cancelled one is not
            // Accepted either.
            EXPECT_TRUE(f.isVisible());
            EXPECT_NE(f.result(), QDialog::Accepted);
            EXPECT_EQ(eingabe->toPlainText(), fall.text);
            EXPECT_EQ(record(nr), vorher);
            ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
            const album::Nachricht erwartet = textdialog::TextZuLangNachricht();
            EXPECT_EQ(mMeldungen->gezeigt[0].text, erwartet.text);
            EXPECT_EQ(mMeldungen->gezeigt[0].titel, erwartet.titel);
            // The expected message comes from the same function the dialog's text is compared
            // with, so the wording is checked separately to be in the chosen language.
            EXPECT_NE(erwartet.text.find(std::string(sprache) == "englisch" ? "too long" : "zu lang"), std::string::npos);
            // Shortened, it is taken.
            eingabe->setPlainText(QStringLiteral("kurz"));
            f.Steuerung<QPushButton>("OK")->click();
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_EQ(record(nr).Eingabetext, "kurz");
        }
    }
}

}  // namespace

namespace {

// The dialog's third argument is the caller's help action; one press of the button must run it
// exactly once.
TEST_F(FrmFrageTextTest, HilfeOeffnetDasThemaDesAufrufers)
{
    const int16_t nr = text("Hallo");
    int hilfe = 0;
    FrmFrageText f(fenster(), nr, [&hilfe] { ++hilfe; });
    f.Steuerung<QPushButton>("cmdHilfe")->click();
    EXPECT_EQ(hilfe, 1);
}

// The help topic quotes the dialog's captions as the dialog writes them, in each book's language.
TEST_F(FrmFrageTextTest, DieHilfeZitiertSeineBeschriftungen)
{
    // The first of each pair names the help book, the second the value of the program's language
    // option.
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        FrmFrageText f(fenster(), text("Hallo"), {});
        testhilfe::PruefeHilfezitate(buch, "text einfügen.htm", f);
    }
}

}  // namespace
