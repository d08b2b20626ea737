#pragma once
// `frmPicView`: one picture in a maximized window, drawn by the panorama control, with "<" and ">"
// stepping through the explorer's file list from the explorer's `VollbildIndex`, or through the
// photos it was given (a page's in play mode; with one alone there is nothing to step to and the
// buttons are hidden). Made for each
// showing and shown modally. Its picture files are read away from the window's thread (the
// explorer's `LiesVollbild`): the window is black until the first picture is in, the picture shown
// stays until the next is in, and a step taken meanwhile replaces the read under way. Escape closes
// it wherever the focus is.

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"

class QPushButton;

namespace panorama {
class Panorbit;
}

namespace explorer {

class FrmBildviewer;

class frmPicView : public QDialog {
    Q_OBJECT
public:
    // Reads the picture file `pfad` ("" for none: a picture is handed over afterwards).
    frmPicView(FrmBildviewer& explorer, const std::string& pfad);
    ~frmPicView() override;

    void Form_Load(const std::string& pfad);
    void Form_Resize();
    void cmdBack_Click();
    void cmdNext_Click();
    // "<" and ">" step through `fotos` in a ring, from photo `gezeigt`, in place of the explorer's
    // list.
    void SetzeFotos(std::vector<std::string> fotos, size_t gezeigt);
    // Asks for the picture of a file, shown once it is read.
    void ZeigeDatei(const std::string& pfad);
    // The picture read for the last file asked for (nullptr: nothing could read it).
    void ZeigeGelesenes(platform::PicturePtr bild);
    // Shows the window modally, in front of the window that asked for it (the modal window open,
    // else the active one), and returns when it is closed: maximized, or with `hoehe` > 0 as a
    // band that many pixels high across the screen's free area.
    void ZeigeModal(int32_t hoehe = 0);

    panorama::Panorbit* Image1 = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    // Escape reaches the window also from the panorama control, which takes every key it gets.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void schritt(int richtung);
    // The control shows only while it holds a picture (one read or handed over).
    void zeigeSteuerung();
    FrmBildviewer& mExplorer;
    std::vector<std::string> mFotos;
    size_t mFotoNr = 0;
};

}  // namespace explorer
