#pragma once
// The window that an album's pages open under, one page after another: between two pages the
// event loop runs, so the album tree and each page show as they are built and the windows repaint.
// A small window shows how far the open got, with "Abbrechen"; that button, closing that window
// or closing the main window stops the open before the next page. Meanwhile the user's clicks
// and keys reach only that window and the questions the loading asks, never the commands of the
// windows behind it, which could change the album while it opens. A main window closed during
// the open closes once the open has stopped.

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace seiten {

class Oeffnungslauf : public QDialog {
    Q_OBJECT
public:
    Oeffnungslauf();
    ~Oeffnungslauf() override;
    Oeffnungslauf(const Oeffnungslauf&) = delete;
    Oeffnungslauf& operator=(const Oeffnungslauf&) = delete;

    // Before page `geladen` + 1 of `anzahl`: shows how far the open got, lets the event loop run and
    // tells whether to go on (`album::Seitenfortgang`).
    bool Weiter(int geladen, int anzahl);

    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLabel* mText = nullptr;
    QProgressBar* mBalken = nullptr;
    QPushButton* mAbbrechen = nullptr;
    bool mAbgebrochen = false;
    // The main window whose closing waited for the open to stop.
    QPointer<QWidget> mZuSchliessen;
};

}  // namespace seiten
