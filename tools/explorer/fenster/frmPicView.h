#pragma once
// `frmPicView`: one picture in a maximized window, drawn by the panorama control, with "<" and ">"
// stepping through the explorer's file list. One process-wide instance, always shown modally;
// `ListenIndex` and `VollbildPfad` outlive it.

#include <QDialog>

#include <cstdint>
#include <string>

class QPushButton;

namespace panorama {
class Panorbit;
}

namespace explorer {

class FrmBildviewer;

class frmPicView : public QDialog {
    Q_OBJECT
public:
    explicit frmPicView(FrmBildviewer& explorer);
    ~frmPicView() override;

    // The instance, created (its load run) on first use; `Entlade` ends it.
    static frmPicView& Instanz(FrmBildviewer& explorer);
    static void Entlade();

    // 1-based position of the shown picture in the explorer's list; 0 until set.
    static inline int32_t ListenIndex = 0;

    void Form_Load();
    void Form_Resize();
    void cmdBack_Click();
    void cmdNext_Click();
    // Sets the picture loaded from a file (the double-click's hand-over).
    void ZeigeDatei(const std::string& pfad);
    // Shows the window modally and returns when it is closed: maximized, or with `hoehe` > 0 as a
    // band that many pixels high across the screen's free area.
    void ZeigeModal(int32_t hoehe = 0);

    panorama::Panorbit* Image1 = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void schritt(int richtung);
    FrmBildviewer& mExplorer;
};

}  // namespace explorer
