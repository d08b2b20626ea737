#include "ui/Fortschrittsfenster.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "album/Kern.h"

namespace ui {

Fortschrittsfenster::Fortschrittsfenster(const QString& titel, QWidget* ueber, Halt halt) : mSperre(*this, ueber)
{
    setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(this);
    mText = new QLabel(this);
    mText->setObjectName(QStringLiteral("lblSchritt"));
    mText->setTextFormat(Qt::PlainText);  // the texts name files and pages as the user named them
    mBalken = new QProgressBar(this);
    spalte->addWidget(mText);
    spalte->addWidget(mBalken);
    if (halt == Halt::Moeglich) {
        mAbbrechen = new QPushButton(QString::fromUtf8(album::Text("Abbrechen", "Cancel")), this);
        mAbbrechen->setObjectName(QStringLiteral("Abbrechen"));
        // Only a click, Space on it or Escape stops the run, never an Enter meant for a window before.
        mAbbrechen->setAutoDefault(false);
        spalte->addWidget(mAbbrechen, 0, Qt::AlignRight);
        connect(mAbbrechen, &QPushButton::clicked, this, &Fortschrittsfenster::reject);
    }
    // Never smaller than its text and "Abbrechen" need, whatever the window manager or the user asks.
    spalte->setSizeConstraint(QLayout::SetMinimumSize);
    mSperre.HauptfensterSchliessen = [this](QWidget& haupt) {
        mZuSchliessen = &haupt;
        reject();
    };
    mSperre.Escape = [this] { reject(); };
}

Fortschrittsfenster::~Fortschrittsfenster()
{
    if (mZuSchliessen)
        QTimer::singleShot(0, mZuSchliessen.data(), &QWidget::close);
}

void Fortschrittsfenster::setze(const QString& text, int wert, int maximum)
{
    mText->setText(text);
    mBalken->setRange(0, maximum);
    mBalken->setValue(wert);
}

void Fortschrittsfenster::Zeige(const QString& text, int wert, int maximum)
{
    setze(text, wert, maximum);
    if (!isVisible())
        show();
}

void Fortschrittsfenster::HalteBreitFuer(const QString& text)
{
    HalteBreit(mText->fontMetrics().horizontalAdvance(text));
}

void Fortschrittsfenster::HalteBreit(int pixel)
{
    mText->setMinimumWidth(pixel);
}

void Fortschrittsfenster::Unaufhaltsam()
{
    mUnaufhaltsam = true;
    if (mAbbrechen)
        mAbbrechen->setEnabled(false);
}

void Fortschrittsfenster::reject()
{
    if (!mAbbrechen || mAbgebrochen || mUnaufhaltsam)
        return;
    mAbgebrochen = true;
    mAbbrechen->setEnabled(false);
    // Told at once, for a run on another thread; the window stays until the run has ended.
    emit rejected();
}

}  // namespace ui
