#include "ui/Fortschrittsfenster.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "album/Kern.h"

namespace ui {

Fortschrittsfenster::Fortschrittsfenster(const QString& titel, QWidget* ueber) : mSperre(*this, ueber)
{
    setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(this);
    mText = new QLabel(this);
    mText->setTextFormat(Qt::PlainText);  // the texts name files and pages as the user named them
    mBalken = new QProgressBar(this);
    mAbbrechen = new QPushButton(QString::fromUtf8(album::Text("Abbrechen", "Cancel")), this);
    mAbbrechen->setObjectName(QStringLiteral("Abbrechen"));
    // Only a click, Space on it or Escape stops the run, never an Enter meant for a window before.
    mAbbrechen->setAutoDefault(false);
    spalte->addWidget(mText);
    spalte->addWidget(mBalken);
    spalte->addWidget(mAbbrechen, 0, Qt::AlignRight);
    // Never smaller than its text and "Abbrechen" need, whatever the window manager or the user asks.
    spalte->setSizeConstraint(QLayout::SetMinimumSize);
    connect(mAbbrechen, &QPushButton::clicked, this, &Fortschrittsfenster::reject);
}

Fortschrittsfenster::~Fortschrittsfenster() = default;

void Fortschrittsfenster::setze(const QString& text, int wert, int maximum)
{
    mText->setText(text);
    mBalken->setRange(0, maximum);
    mBalken->setValue(wert);
}

void Fortschrittsfenster::Zeige(const QString& text, int wert, int maximum)
{
    setze(text, wert, maximum);
    if (!mAbgebrochen && !isVisible())
        show();
}

void Fortschrittsfenster::HalteBreitFuer(const QString& text)
{
    mText->setMinimumWidth(mText->fontMetrics().horizontalAdvance(text));
}

void Fortschrittsfenster::reject()
{
    mAbgebrochen = true;
    // Hides it and tells `rejected`, for a run on another thread that must learn of it at once.
    QDialog::reject();
}

}  // namespace ui
