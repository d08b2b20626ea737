#include "pages/Textfeld.h"

#include <QCursor>
#include <QMouseEvent>

#include "controls/host/Maustasten.h"
#include "controls/host/Mauszeiger.h"
#include "controls/host/Nachzeichnen.h"

namespace seiten {

Textfeld::Textfeld(QWidget* eltern) : QLabel(eltern)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Textfeld::SetzeCaption(const QString& text)
{
    mCaption = text;
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(zeilen);
}

void Textfeld::Passe()
{
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else if (text().isEmpty())
        resize(sizeHint());
    else
        resize(ungebrocheneGroesse());
}

QSize Textfeld::ungebrocheneGroesse()
{
    // What QLabel's hint gives an unwrapped caption, from the one layout it needs: the hint lays
    // the caption out twice more for minimum sizes that no label on a page uses, which on a page
    // of thousands of texts was most of its build.
    ensurePolished();
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, this->text());
    const QMargins innen = contentsMargins();
    const int rand = 2 * margin();
    return QSize(text.width() + rand + innen.left() + innen.right(), text.height() + rand + innen.top() + innen.bottom())
        .expandedTo(minimumSize());
}

void Textfeld::SetzeMousePointer(int16_t zeiger)
{
    mMousePointer = zeiger;
    if (zeiger == 99)
        setCursor(Qt::PointingHandCursor);  // a text with a link
    else if (!steuerung::SetzeStandardzeiger(*this, zeiger))
        unsetCursor();
}

bool Textfeld::event(QEvent* e) { return steuerung::NimmNachzeichnung(*this, *e) || QLabel::event(e); }

void Textfeld::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(steuerung::Maustasten(e->button()), steuerung::Umschalttasten(e->modifiers()),
                   static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
}

void Textfeld::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(steuerung::Maustasten(e->button()), steuerung::Umschalttasten(e->modifiers()),
                 static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
}

void Textfeld::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

}  // namespace seiten

#include "moc_Textfeld.cpp"
