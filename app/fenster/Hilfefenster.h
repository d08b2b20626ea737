#pragma once
// The program's own help window, for a desktop where no browser opens the help book: the page in
// a text browser, the book's links followed inside it, with back, forward and the contents page.
// Escape closes it.

#include <string>

#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace hauptfenster {

class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    // Shows `datei` (a page of a help book) in the one help window, made when none is open. It
    // belongs to the modal dialog that is open, so that it answers while the dialog waits, else to
    // the main window.
    static Hilfefenster& Zeige(const std::string& datei);

    [[nodiscard]] QTextBrowser& Browser() const { return *mBrowser; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    explicit Hilfefenster(QWidget* eltern);
    void zeigeSeite(const std::string& datei);

    QTextBrowser* mBrowser;
    QToolButton* mZurueck;
    QToolButton* mVor;
    QToolButton* mInhalt;
};

}  // namespace hauptfenster
