/*
 * Builds the tool buttons from `kWerkzeugknoepfe`, reports a click through `ButtonClick` by the
 * button's position counted from 1, and lays the buttons out in a grid whose column count follows
 * the width. The pressed tool button follows the armed tool word, read from `seitenbau()` at
 * construction and passed to `ZeigeWerkzeug` later.
 */
#include "pages/werkzeuge/Knopfleiste.h"

#include <algorithm>

#include <QButtonGroup>
#include <QToolButton>

#include "pages/Seitenbau.h"

#include "pages/werkzeuge/Werkzeugbilder.h"

namespace werkzeuge {

Knopfleiste::Knopfleiste(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("tbrToolBar"));
    // The pointer and the five insert tools: pressing one releases the others.
    auto* gruppe = new QButtonGroup(this);
    gruppe->setExclusive(true);
    for (int i = 1; i <= kKnopfAnzahl; ++i) {
        const Werkzeugknopf& k = kWerkzeugknoepfe[static_cast<size_t>(i - 1)];
        auto* knopf = new QToolButton(this);
        knopf->setObjectName(QString::fromUtf8(k.schluessel));
        knopf->setToolTip(QString::fromUtf8(k.tipp));
        knopf->setIcon(Werkzeugbild(QString::fromUtf8(k.schluessel)));
        knopf->setIconSize(QSize(16, 16));
        knopf->setAutoRaise(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        // The grid switches hold a state too but stay outside the group, so pressing one does not
        // release the armed tool.
        knopf->setCheckable(k.zweiStufen || i <= kWerkzeugknoepfeGruppe);
        knopf->setFixedSize(kKnopfGroesse, kKnopfGroesse);
        connect(knopf, &QToolButton::clicked, this, [this, i] {
            if (ButtonClick)
                ButtonClick(i);
        });
        mKnoepfe[static_cast<size_t>(i - 1)] = knopf;
        if (i <= kWerkzeugknoepfeGruppe)
            gruppe->addButton(knopf);
    }
    ZeigeWerkzeug(seiten::seitenbau().Werkzeug);
}

void Knopfleiste::ZeigeWerkzeug(const std::string& werkzeug)
{
    const QString wort = QString::fromStdString(werkzeug);
    for (int i = 2; i <= kWerkzeugknoepfeGruppe; ++i)
        if (Schluessel(i) == wort) {
            // `setChecked` does not emit `clicked`, so showing a tool does not run `ButtonClick`.
            Knopf(i)->setChecked(true);
            return;
        }
    Knopf(1)->setChecked(true);
}

QToolButton* Knopfleiste::Knopf(int index) const
{
    return index >= 1 && index <= kKnopfAnzahl ? mKnoepfe[static_cast<size_t>(index - 1)] : nullptr;
}

QString Knopfleiste::Schluessel(int index)
{
    return index >= 1 && index <= kKnopfAnzahl ? QString::fromUtf8(kWerkzeugknoepfe[static_cast<size_t>(index - 1)].schluessel)
                                               : QString();
}

int Knopfleiste::HoeheFuerBreite(int breite) const
{
    // At 72 pixels 3 columns fit, (20 + 2) / 3 gives 7 rows, so 168 pixels. `max` prevents a
    // division by zero below one button's width.
    const int spalten = std::max(1, breite / kKnopfGroesse);
    return (kKnopfAnzahl + spalten - 1) / spalten * kKnopfGroesse;
}

void Knopfleiste::resizeEvent(QResizeEvent*)
{
    // Must count columns as `HoeheFuerBreite` does, or the rows would not fit the height it
    // reports. With 3 columns, `i` = 7 lands at (24, 48).
    const int spalten = std::max(1, width() / kKnopfGroesse);
    for (int i = 0; i < kKnopfAnzahl; ++i)
        mKnoepfe[static_cast<size_t>(i)]->move(i % spalten * kKnopfGroesse, i / spalten * kKnopfGroesse);
}

}  // namespace werkzeuge
