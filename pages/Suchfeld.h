#pragma once
// The search element's control: an entry field and a button that ask for a search in the album.
// The page sets its play flag and the language word late-bound (`Playmode`, `Sprache`); it reads
// the entered words (`Suchbegriff`) when the field raises `Suche`. In edit mode the field only
// shows what it is: the entry is locked, and a press anywhere on it goes to the page
// (`MouseDown`), which selects the element or starts dragging it.

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace seiten {

class Suchfeld : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Playmode READ Playmode WRITE SetPlaymode)
    Q_PROPERTY(QString Sprache READ Sprache WRITE SetSprache)
    Q_PROPERTY(QString Suchbegriff READ Suchbegriff WRITE SetSuchbegriff)
public:
    explicit Suchfeld(QWidget* eltern = nullptr);

    [[nodiscard]] bool Playmode() const { return mPlaymode; }
    void SetPlaymode(bool an);
    [[nodiscard]] QString Sprache() const { return mSprache; }
    // "englisch" shows the English caption; every other word the German one.
    void SetSprache(const QString& wort);
    [[nodiscard]] QString Suchbegriff() const;
    void SetSuchbegriff(const QString& text);

    // The button or Return in play mode: raises `Suche` when words were entered.
    void cmdSuchen_Click();

signals:
    void Suche();
    // Button and shift numbers as controls pass them; the position in the field's pixels.
    void MouseDown(qint16 button, qint16 shift, float x, float y);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    QLineEdit* mEingabe;
    QPushButton* mKnopf;
    bool mPlaymode = false;
    QString mSprache;
};

}  // namespace seiten
