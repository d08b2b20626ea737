#pragma once
// `frmPicView`: one picture in a maximized window, drawn by the panorama control, with "<" and ">"
// stepping through the explorer's file list from the explorer's `VollbildIndex`. Made for each
// showing and shown modally.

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
    // Loads the picture file `pfad` ("" for none: a picture is handed over afterwards).
    frmPicView(FrmBildviewer& explorer, const std::string& pfad);
    ~frmPicView() override;

    void Form_Load(const std::string& pfad);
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
