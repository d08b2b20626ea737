#pragma once
// `frmMenue`: the explorer's pop-up menu `Bild` with its command entries, each passing its word
// to `MenueGeklickt`, and the "Senden An" submenu with the user's Send To entries (at most 14, in
// name order, built when the menu is made). A Send To entry runs on the selected files.

#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenu;

namespace explorer {

class FrmBildviewer;

class frmMenue : public QObject {
    Q_OBJECT
public:
    explicit frmMenue(FrmBildviewer& explorer);
    ~frmMenue() override;

    [[nodiscard]] QMenu* Bild() const { return mBild; }
    // An entry by its control name ("mnuKopieren", ...); never nullptr for a designed name.
    [[nodiscard]] QAction* Aktion(const std::string& name) const;
    // The Send To entries shown, by index 0..13.
    [[nodiscard]] const std::vector<std::string>& SendToEintraege() const { return mSendTo; }
    void SendToDest_Click(int index);

private:
    void baueSendTo();
    FrmBildviewer& mExplorer;
    QMenu* mBild;
    QMenu* mSendToMenue = nullptr;
    std::vector<std::string> mSendTo;
};

}  // namespace explorer
