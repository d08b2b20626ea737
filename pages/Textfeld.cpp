#include "pages/Textfeld.h"

#include <QCursor>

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
    else
        resize(sizeHint());
}

void Textfeld::SetzeMousePointer(int16_t zeiger)
{
    mMousePointer = zeiger;
    switch (zeiger) {
    case 2:
        setCursor(Qt::CrossCursor);
        break;
    case 99:
        setCursor(Qt::PointingHandCursor);
        break;
    default:
        unsetCursor();
    }
}

}  // namespace seiten
