/*
 * Turns a click on the button or Return in the entry into one `Suche` signal while play mode is
 * on. In edit mode the mouse passes through both children to the field itself, which reports the
 * press as `MouseDown`. The flag set in `SetPlaymode` decides which of the two paths is open.
 */
#include "pages/Suchfeld.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/host/Maustasten.h"
#include "platform/Sprachwort.h"

namespace seiten {

Suchfeld::Suchfeld(QWidget* eltern) : QWidget(eltern), mEingabe(new QLineEdit(this)), mKnopf(new QPushButton(this))
{
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(2, 2, 2, 2);
    reihe->addWidget(mEingabe, 1);
    reihe->addWidget(mKnopf);
    connect(mKnopf, &QPushButton::clicked, this, [this] { cmdSuchen_Click(); });
    connect(mEingabe, &QLineEdit::returnPressed, this, [this] { cmdSuchen_Click(); });
    SetSprache({});
    // Puts the children into the state that matches the flag's initial false; by default they
    // would take input.
    SetPlaymode(false);
}

void Suchfeld::SetPlaymode(bool an)
{
    mPlaymode = an;
    mEingabe->setReadOnly(!an);
    mKnopf->setEnabled(an);
    // In edit mode a press anywhere on the field selects the element.
    mEingabe->setAttribute(Qt::WA_TransparentForMouseEvents, !an);
    mKnopf->setAttribute(Qt::WA_TransparentForMouseEvents, !an);
}

void Suchfeld::SetSprache(const QString& wort)
{
    mSprache = wort;
    const bool englisch = platform::IstEnglisch(wort.toStdString());
    mKnopf->setText(englisch ? QStringLiteral("Search") : QStringLiteral("Suchen"));
    mEingabe->setPlaceholderText(englisch ? QStringLiteral("Search words") : QStringLiteral("Suchbegriffe"));
}

QString Suchfeld::Suchbegriff() const { return mEingabe->text(); }

void Suchfeld::SetSuchbegriff(const QString& text) { mEingabe->setText(text); }

void Suchfeld::cmdSuchen_Click()
{
    // The entry is locked in edit mode but not disabled, so Return may still arrive here. Blanks
    // alone do not count as words, yet `Suchbegriff` hands out the text untrimmed.
    if (mPlaymode && !mEingabe->text().trimmed().isEmpty())
        emit Suche();
}

void Suchfeld::mousePressEvent(QMouseEvent* ereignis)
{
    // With the children taking their own presses, this is reached from the margins and the gap
    // between them; the base class ignores the event, so it goes on to the parent.
    if (mPlaymode) {
        QWidget::mousePressEvent(ereignis);
        return;
    }
    // Kept here with its release: passed on, the release would reach the page's workspace, whose
    // click empties the selection just made.
    ereignis->accept();
    emit MouseDown(steuerung::Maustasten(ereignis->button()), steuerung::Umschalttasten(ereignis->modifiers()),
                   static_cast<float>(ereignis->position().x()), static_cast<float>(ereignis->position().y()));
}

void Suchfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (mPlaymode)
        QWidget::mouseReleaseEvent(ereignis);
    else
        ereignis->accept();
}

}  // namespace seiten

#include "moc_Suchfeld.cpp"
