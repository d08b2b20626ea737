/*
 * Asks whether unsaved files are to be saved and keeps the button pressed as the answer. The
 * constructor lays out the controls without captions; Form_Load then sets the texts, fits the
 * width, applies the look and fetches the list, so it has to run before the window is shown. The
 * button handlers meet in antworte, which stores the answer and ends the dialog.
 */
#include "ui/UngespeichertDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "album/Kern.h"
#include "album/Ungespeichert.h"
#include "platform/Bildschirm.h"
#include "ui/Gestaltung.h"

namespace ui {

using platform::ZuPixelGerundet;

FrmUngespFiles::FrmUngespFiles(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("FrmUngespFiles");
    setWindowTitle("Brisora");
    // Sizes and positions here are in twips and converted to pixels one by one.
    setFixedSize(ZuPixelGerundet(5325), ZuPixelGerundet(3105));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(ZuPixelGerundet(150), ZuPixelGerundet(450), ZuPixelGerundet(3735), ZuPixelGerundet(2475));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);  // album and page names are shown as they are
    Label1->setFrameShape(QFrame::Box);
    Label1->setStyleSheet("background-color: white; font-weight: bold;");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(ZuPixelGerundet(210), ZuPixelGerundet(150), ZuPixelGerundet(4425), ZuPixelGerundet(315));
    Label2->setStyleSheet("font-weight: bold;");
    const struct { QPushButton** knopf; const char* name; int oben; void (FrmUngespFiles::*klick)(); } knoepfe[] = {
        {&Ja, "Ja", 465, &FrmUngespFiles::Ja_Click},
        {&Nein, "Nein", 1005, &FrmUngespFiles::Nein_Click},
        {&Abbrechen, "Abbrechen", 1545, &FrmUngespFiles::Abbrechen_Click},
    };
    for (const auto& k : knoepfe) {
        *k.knopf = new QPushButton(this);
        (*k.knopf)->setObjectName(k.name);
        (*k.knopf)->setGeometry(ZuPixelGerundet(4080), ZuPixelGerundet(k.oben), ZuPixelGerundet(1125),
                                ZuPixelGerundet(435));
        // The member pointer is copied into the lambda, because the table is gone by the time a
        // click arrives.
        connect(*k.knopf, &QPushButton::clicked, this, [this, klick = k.klick] { (this->*klick)(); });
    }
    Ja->setDefault(true);
}

void FrmUngespFiles::Form_Load()
{
    Label2->setText(album::Text("Änderungen an den folgenden Dateien speichern?", "Save changes in the following files?"));
    Ja->setText(album::Text("Ja", "Yes"));
    Nein->setText(album::Text("Nein", "No"));
    Abbrechen->setText(album::Text("Abbrechen", "Cancel"));
    // Measures the heading, so it has to follow the caption in the current language.
    passeBreiteAn();
    GestalteControls(*this);
    QString liste = QString::fromStdString(album::UngespeicherteListe());
    // The label breaks lines at '\n', so each '\r' in the list is turned into one.
    liste.replace('\r', '\n');
    Label1->setText(liste);
    // Clears the answer of an earlier showing, so that closing without a button reports none.
    mAntwort.reset();
    Ja->setFocus();
}

void FrmUngespFiles::passeBreiteAn()
{
    // The heading is one line; where this system's font is wider than the layout's, the window
    // grows and the list and buttons move with it instead of cutting the question off.
    Label2->ensurePolished();
    // Missing width including 4 pixels of slack: a text of 310 in a label of 295 gives 19. Zero or
    // less means it fits. The polishing above makes the style sheet's bold font count in the
    // measurement.
    const int mehr = Label2->fontMetrics().horizontalAdvance(Label2->text()) + 4 - Label2->width();
    if (mehr <= 0)
        return;
    Label2->resize(Label2->width() + mehr, Label2->height());
    Label1->resize(Label1->width() + mehr, Label1->height());
    for (QPushButton* knopf : {Ja, Nein, Abbrechen})
        knopf->move(knopf->x() + mehr, knopf->y());
    // The size is fixed, so the window grows only by fixing a new one, by the same amount the
    // buttons moved.
    setFixedSize(width() + mehr, height());
}

void FrmUngespFiles::antworte(album::Antwort antwort)
{
    // Stored before accept ends the dialog. Abbrechen is accepted as well, so only the stored
    // answer tells the buttons apart.
    mAntwort = antwort;
    accept();
}

void FrmUngespFiles::Ja_Click() { antworte(album::Antwort::Ja); }
void FrmUngespFiles::Nein_Click() { antworte(album::Antwort::Nein); }
void FrmUngespFiles::Abbrechen_Click() { antworte(album::Antwort::Abbrechen); }

void FrmUngespFiles::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog would reject on Escape and close the window without an answer; other keys keep their
    // usual handling.
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();  // the window has no cancel button
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void FrmUngespFiles::resizeEvent(QResizeEvent* ereignis)
{
    // The background is tiled again for each new size, including the one passeBreiteAn sets.
    KachelFormHintergrund(*this, FrmDummy::PicBackround1());
    QDialog::resizeEvent(ereignis);
}

}  // namespace ui
