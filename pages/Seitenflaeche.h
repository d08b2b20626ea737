#pragma once
// The page surface: what a page window shows of its page. It holds the workspace `PicWorkspace`
// (the box the element controls and the three navigation buttons live in, painted with the page
// background; scrolling moves it as a whole), the element control arrays `Label1` (texts),
// `Image1` (image boxes), `Panorbit1` (panoramas) and `SuchMaschine` (search fields), each indexed
// by element number from 1, the collection `Controls` that play mode adds its effect controls to,
// and the scroll bars. The page window wraps it and hands it its slot (its `Tag`). Handlers are
// plain public methods named as the page window's procedures, so tests call them without showing
// anything.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPainter;

#include "controls/host/Ereignisverbindung.h"
#include "pages/Hintergrund.h"
#include "pages/Vorgelesen.h"
#include "pages/bearbeiten/Bearbeitungsflaeche.h"
#include "pages/geometrie/Auswahl.h"
#include "pages/geometrie/Elementziehen.h"
#include "platform/Rechteck.h"

class QGraphicsProxyWidget;
class QGraphicsView;
class QLabel;
class QScrollBar;

namespace steuerung {
class Controls;
class Steuerelement;
}  // namespace steuerung

namespace album {
struct tSeite;
}

namespace anwahl {
class Anwahlgruppe;
}

namespace seiten {

class Bildlader;
enum class Seitenbild : int32_t;
class Seitensteuerung;
class Suchfeld;
class Textfeld;

inline constexpr const char* kProgIdBild = "BrisoraImage.BRimage";
inline constexpr const char* kProgIdPanorama = "Spherama.Panorbit";

using Auswahl = bearbeiten::Auswahl;

// The editing commands work on the surface through `bearbeiten::IBearbeitungsflaeche`.
class Seitenflaeche : public QWidget, public bearbeiten::IBearbeitungsflaeche {
    Q_OBJECT
public:
    explicit Seitenflaeche(QWidget* eltern = nullptr);
    ~Seitenflaeche() override;

    // The page slot (the window's `Tag`); the surface enters itself under it.
    void SetzeSlot(int16_t slot);
    [[nodiscard]] int16_t Slot() const override { return mSlot; }
    // The slot's page record, or nullptr when the slot names none.
    [[nodiscard]] album::tSeite* Seite() const override;

    [[nodiscard]] QWidget* PicWorkspace() const { return mWorkspace; }
    [[nodiscard]] QScrollBar* HScroll1() const { return mHScroll; }
    [[nodiscard]] QScrollBar* VScroll1() const { return mVScroll; }
    [[nodiscard]] QLabel* PicInhalt() const { return mPicInhalt; }
    [[nodiscard]] QLabel* PicVor() const { return mPicVor; }
    [[nodiscard]] QLabel* PicZurueck() const { return mPicZurueck; }
    // The navigation buttons the page shows, left to right. They lie on the workspace among the
    // elements and are kept in front of them.
    [[nodiscard]] std::vector<QWidget*> GezeigteNavigation() const;
    [[nodiscard]] steuerung::Controls& Controls() const { return *mControls; }
    // The effect controls play mode made on this page: the control's name and its picture.
    struct Effekt {
        QString name;
        int32_t nr = 0;
    };
    [[nodiscard]] std::vector<Effekt>& Effekte() { return mEffekte; }

    // The control arrays: member n, or nullptr when it is not loaded.
    [[nodiscard]] Textfeld* Label1(int32_t n) const;
    [[nodiscard]] steuerung::Steuerelement* Image1(int32_t n) const;
    [[nodiscard]] steuerung::Steuerelement* Panorbit1(int32_t n) const;
    [[nodiscard]] Suchfeld* SuchMaschine(int32_t n) const;
    [[nodiscard]] int32_t ObergrenzeLabel1() const;
    [[nodiscard]] int32_t ObergrenzeImage1() const;
    [[nodiscard]] int32_t ObergrenzePanorbit1() const;
    [[nodiscard]] int32_t ObergrenzeSuchMaschine() const;
    // Loads member n hidden; false when it is already loaded or cannot be made.
    bool LadeLabel1(int32_t n);
    bool LadeImage1(int32_t n);
    bool LadePanorbit1(int32_t n);
    bool LadeSuchMaschine(int32_t n);
    // Unloads every member from 1 up of every array.
    void EntladeElemente();
    // Unloads member n of the array of that kind; false when it is not loaded.
    bool EntladeElement(album::Elementart typ, int32_t n) override;
    // Member n of the array of that kind, or nullptr when it is not loaded (or the kind is Keine).
    [[nodiscard]] QWidget* Steuerelement(album::Elementart typ, int32_t n) const;
    // The image box's container `Tag`: the file last loaded into member n.
    [[nodiscard]] QString BildTag(int32_t n) const;
    void SetzeBildTag(int32_t n, const QString& datei);
    // The pictures of the image boxes that are still being read; a rebuild forgets them.
    [[nodiscard]] Bildlader& Lader() const { return *mLader; }
    // The picture the insertion of many pictures read ahead for the next load of this page.
    [[nodiscard]] Vorleseablage& Vorgelesenes() { return mVorgelesenes; }

    // The page rebuild: every element control thrown away and built again from the page record,
    // with the scroll ranges, navigation buttons, background, element order and play mode.
    void NeuZeichnen();
    // Lays out the scroll bars, navigation buttons and workspace; applies the background once
    // after each rebuild.
    void Form_Resize();
    // Sizes the workspace to the visible area and applies the page colour when the page has no
    // background picture that exists. "" stands for the page's own background picture.
    void SetzeHintergrund(const std::string& datei);
    // The workspace's picture of the area: background colour, tiled picture and grid dots.
    [[nodiscard]] QImage PicWorkspace_Paint(const QRect& bereich);
    // Background colour and tiled picture of the area, painted with `maler` (the grid not), and
    // the element's boxes of pictures not in (`Bildkasten`). The tile is made on the picture
    // workers: until it is in, the area shows the page colour alone.
    void MaleFlaeche(QPainter& maler, const QRect& bereich);
    // A click on the empty workspace: the selection is cleared whole (its list too, so a Shift click
    // afterwards starts a new one and no command acts on elements unseen), the handles hidden and
    // the status line emptied (a click the selection state is told to ignore changes nothing).
    void PicWorkspace_Click() override;
    // Selects an element: mode 0 makes it the only selected one, mode 1 adds it, any other mode
    // only moves the focus to it. The handles are then placed around the selection.
    void SetzAnker(album::Elementart typ, int32_t nr, int16_t modus) override;
    // The selected elements in the order they were selected.
    [[nodiscard]] std::vector<Auswahl> AuswahlListe() const override;
    [[nodiscard]] geometrie::Seitenauswahl& Auswahlzustand() override { return mAuswahl; }
    [[nodiscard]] const geometrie::Seitenauswahl& Auswahlzustand() const override { return mAuswahl; }
    [[nodiscard]] anwahl::Anwahlgruppe& Griffe() const { return *mGriffe; }
    void VersteckeGriffe() override;
    // The page window's undo ring; the end of every drag, resize and arrow-key move records its
    // steps there.
    [[nodiscard]] bearbeiten::Undoring& Undo() const override { return *mUndo; }

    // The element controls as the editing commands place, stack, load and show them.
    [[nodiscard]] std::optional<platform::Pixelrechteck> Steuerlage(album::Elementart typ, int32_t nr) const override;
    void Verschiebe(album::Elementart typ, int32_t nr, int32_t links, int32_t oben) override;
    void NachVorne(album::Elementart typ, int32_t nr) override;
    bool LadeSteuerelement(album::Elementart typ, int32_t nr) override;
    void Aktiviere(album::Elementart typ, int32_t nr) override;
    void VergissBild(int32_t nr) override;
    // A command's failure, shown in the program's message box at once.
    void MeldeFehler(const album::Nachricht& nachricht) override;

    // The handles' events. Mouse positions are the handle's own pixels; the drag works in the
    // workspace's (page pixels at any zoom, never the screen cursor's, so at half size the elements
    // keep the pointer's speed), so the handles may move under the pointer. Without a page record
    // they do nothing.
    void Fokus_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Fokus_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Fokus_MouseUp(int16_t index, int16_t button, int16_t shift, float x, float y);
    // Enter on the handles opens the focused element's properties, as `Fokus_DblClick` does.
    void Fokus_KeyDown(int16_t index, int16_t keyCode, int16_t shift);
    // A double click on the handles (its second click lands on the handle the first one's
    // selection put under the pointer) opens the properties of the focused picture, text or
    // panorama in edit mode; the index is ignored.
    void Fokus_DblClick(int16_t index);

    // The elements' mouse events in edit mode (element number n, positions in the element's
    // pixels). A press on the focused element with the left button starts a drag of the selection
    // as the centre handle would; a release selects the element (a picture's release keeps the
    // selection once it is focused) and a right-button release asks for the pop-up. In play mode
    // the release on a picture or a text follows its link, and nothing else happens.
    void Label1_MouseDown(int32_t n, int16_t button, int16_t shift, float x, float y);
    void Label1_MouseUp(int32_t n, int16_t button, int16_t shift, float x, float y);
    void Image1_MouseDown(int32_t n, int16_t button, int16_t shift, float x, float y);
    void Image1_MouseUp(int32_t n, int16_t button, int16_t shift, float x, float y);
    void Panorbit1_MouseDown(int32_t n, int16_t button, int16_t shift, float x, float y);
    void Panorbit1_MouseUp(int32_t n, int16_t button, int16_t shift, float x, float y);
    // A press on a search field in edit mode selects it alone; on the focused field, with any
    // button, it drags the selection as the centre handle would.
    void SuchMaschine_MouseDown(int32_t n, int16_t button, int16_t shift, float x, float y);
    // The element pop-up after a right-button release, and the double click that opens the
    // element's properties (edit mode; kind and number).
    std::function<void(album::Elementart typ, int32_t n)> ElementMenue;
    std::function<void(album::Elementart typ, int32_t n)> ElementEigenschaften;
    // The navigation buttons: in play mode a click goes to the page before, the contents page or
    // the page after; in edit mode a double click on any of them opens the navigation dialog
    // (`NavigationEigenschaften`). Neither does anything in the other mode.
    void PicZurueck_Click();
    void PicInhalt_Click();
    void PicVor_Click();
    void PicNavigation_DblClick();
    std::function<void()> NavigationEigenschaften;
    // The effect controls that cover pictures in play mode call these by name with the picture's
    // number: a click on the effect follows the picture's link.
    Q_INVOKABLE void rainclick(qint16 n);
    Q_INVOKABLE void underwaterclick(qint16 n);
    Q_INVOKABLE void lakeclick(qint16 n);
    // The window's pointer number (0 default, 1 arrow, 2 cross).
    void SetzeMousePointer(int16_t zeiger);
    [[nodiscard]] int16_t MousePointer() const { return mMousePointer; }
    [[nodiscard]] bool HintergrundGesetzt() const { return mHintergrundGesetzt; }
    // The workspace's position in the visible area: negative while the page is scrolled.
    void ScrolleZu(int32_t links, int32_t oben);
    [[nodiscard]] Sichtbereich Sicht() const;
    // The page's zoom: 0 until it is first chosen, then 100 or 50. Below 100 the workspace is
    // shown shrunk: elements, navigation buttons, handles, background and grid keep their page
    // pixels and a scaled view draws them, so every record, mouse point and drop point stays in
    // page pixels. The next rebuild sets the scroll ranges for it.
    [[nodiscard]] int32_t ZoomProzent() const { return mZoomProzent; }
    void SetzeZoomProzent(int32_t prozent);
    // The view that draws the shrunk workspace; nullptr at full size.
    [[nodiscard]] QGraphicsView* Zoomansicht() const { return mAnsicht; }

    // The picture geometry of element manipulation, each for picture nr of the page: the handle
    // points from the record and the image box's drawn size; the record's box made the upright box
    // around those points; the image box moved to the record's box and its drawn size written into
    // the record's texts. Each does nothing when the record or the box is missing; the box is kept
    // while the image box draws nothing.
    void calcEckPointsImage(int32_t nr);
    void calcAutoSizeImage(int32_t nr);
    void SetImageSize(int32_t nr);
    // The three after picture nr's box got its picture (or found none): its corners, the record's
    // box from them (while the box draws something) and its drawn size; the handles follow where
    // it is selected. The selection's handle points stay as they are.
    void PasseBildAn(int32_t nr);
    // What the workspace shows under the image box of picture nr while the box has no picture:
    // the element's box while the picture is read, the box with the file's name when nothing of
    // the file could be read; nothing once it is in.
    void ZeigeBildLesend(int32_t nr);
    void ZeigeBildGelesen(int32_t nr);
    void ZeigeBildFehlt(int32_t nr, const std::string& datei);
    // The element's box shown for picture nr, with the missing file's name (empty while the
    // picture is read); nothing while none is shown.
    [[nodiscard]] std::optional<QString> Bildkasten(int32_t nr) const;
    // Runs at the end of every layout, for the window around the surface to place its own buttons.
    std::function<void()> NachLayout;
    // Called after the selection was anchored or cleared, so the window can switch its
    // selection commands.
    std::function<void()> AuswahlGeaendert;
    // Brings the element order up to date from a position on; the rebuild calls it with 1. Unset,
    // the rebuild needs nothing here: it creates the controls in the stacking that this step and
    // the closing mode switch would leave.
    std::function<void(int32_t position)> ErneuereReihenfolge;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    // While a drag holds the mouse the surface gets the pointer's moves and the release.
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    // The wheel scrolls the page as its bars do, also over elements and at half size; Shift or a
    // sideways wheel scrolls across.
    void wheelEvent(QWheelEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The double click on element n: its properties, in edit mode.
    void elementDoppelklick(album::Elementart typ, int32_t n);
    // Adds to the build the steps that create the controls of the page's live elements, hidden, in
    // the stacking the rebuild ends with (`geometrie::AufbauStapelung`).
    void legeSteuerelementeAn(const album::tSeite& seite);
    void rolle(QWheelEvent& ereignis);
    void zieheNach(int16_t griff, const QPointF& p);
    // Ends the drag that holds the mouse as its release does: by the element that started it, or
    // by the handle.
    void lasseLos(int16_t button, int16_t shift);
    bool beginneZiehen(int16_t griff, const QPointF& p);
    void elementDruck(album::Elementart typ, int32_t n, const QWidget* element, int16_t button, float x, float y);
    void elementLos(album::Elementart typ, int32_t n, int16_t button, int16_t shift);
    void folgeLink(album::Elementart typ, int32_t n);
    void verbindeElement(album::Elementart typ, int32_t n, steuerung::Steuerelement& element);
    void zeigeAnker(const geometrie::Ankerung& anker);
    // Shows the handles as anchored, and the selection's size and place in the status line.
    void ankere(const geometrie::Ankerung& anker);
    // The status text and the selection's change go out at once, or, while the elements of a
    // build are activated, once at its end with the last of them.
    void zeigeAuswahlstatus(const QString& text);
    void meldeAuswahl();
    void sammleAuswahl(bool an);
    [[nodiscard]] QPointF flaechenpunkt(int16_t index, float x, float y) const;
    // A point of the surface in workspace pixels, through the zoom view when there is one.
    [[nodiscard]] QPointF arbeitspunkt(const QPointF& p) const;
    // The visible area in workspace pixels, for the background and grid.
    [[nodiscard]] Sichtbereich arbeitssicht() const;
    [[nodiscard]] double massstab() const;
    void passeKnopfAn(QLabel* knopf) const;
    void zeigeVerkleinert(bool an);
    [[nodiscard]] album::tBildElement* bildRecord(int32_t nr) const;
    // Shows the button, its picture read on the workers: `wort` until it is in, and where it never
    // had one that loads.
    void ladeNavigationsknopf(QLabel* knopf, Seitenbild bild, const std::string& pfad, const char* wort);
    // Lays the navigation buttons out at the page's top.
    void ordneKnoepfe();
    // What a background tile is made from: the page's picture and colour.
    struct Kachelquelle {
        std::string name;
        int32_t farbe = 0;
        bool operator==(const Kachelquelle&) const = default;
    };
    // Whether the background tile of the page's picture and colour is in (also when it could not be
    // made); when not, has it made on the workers. False for a page without a background picture.
    bool pruefeKachel();
    // Has the background tile made on the workers.
    void liesKachel(const Kachelquelle& quelle);
    // The element's boxes of the pictures not in (`Bildkasten`), over the background.
    void maleBildkaesten(QPainter& maler, const QRect& bereich);
    void setzeBildstand(int32_t nr, const QString& fehlend);
    // The rebuild: its first part, then its steps (`mBauschritte`), all in one go, or in parts with
    // the event loop between them while `Seitenbau::Teilbau` is set. Its end tells what the page's
    // open could not show.
    void baueNeu();
    // Runs the build's steps that are left: all of them, or in parts up to the end of a section or
    // as many as take `kTeilbauMs`, the next part handed to the event loop.
    void bauWeiter();
    // The build's last step: buttons, scroll ranges, order, background, play mode.
    void baueFertig(float c, int32_t rechts, int32_t unten);
    // The build is over (or its page gone): the page takes the pointer and paints again.
    void beendeBau();
    void fortschritt(const char* deutsch, const char* englisch, double wert, int32_t maximum = -1) const;

    int16_t mSlot = 0;
    QWidget* mWorkspace = nullptr;
    QScrollBar* mHScroll = nullptr;
    QScrollBar* mVScroll = nullptr;
    QLabel* mPicInhalt = nullptr;
    QLabel* mPicVor = nullptr;
    QLabel* mPicZurueck = nullptr;
    bool mNachDoppelklick = false;
    std::unique_ptr<steuerung::Controls> mControls;
    std::map<int32_t, QPointer<Textfeld>> mLabel1;
    std::map<int32_t, QPointer<steuerung::Steuerelement>> mImage1;
    std::map<int32_t, QString> mBildTag;
    // The pictures whose boxes show the element's box (`Bildkasten`): the missing file's name.
    std::map<int32_t, QString> mBildstand;
    std::map<int32_t, QPointer<steuerung::Steuerelement>> mPanorbit1;
    std::map<int32_t, QPointer<Suchfeld>> mSuchMaschine;
    std::vector<Effekt> mEffekte;
    geometrie::Seitenauswahl mAuswahl;
    std::unique_ptr<bearbeiten::Undoring> mUndo;
    std::unique_ptr<Seitensteuerung> mSteuerung;
    std::unique_ptr<geometrie::Elementziehen> mZiehen;  // while the slot names a page
    Bildlader* mLader = nullptr;
    Vorleseablage mVorgelesenes;
    anwahl::Anwahlgruppe* mGriffe = nullptr;
    int16_t mMousePointer = 0;
    // The handle a drag started on, while the surface holds the mouse for it (-1: none). The
    // handles hide during a drag, and a hidden widget gets no more mouse events.
    int16_t mHaltenderGriff = -1;
    // The window the surface lies in while a drag holds the mouse: a window that blocks it (a
    // question over the page) ends the drag, which would otherwise take that window's next click.
    QPointer<QWidget> mZiehfenster;
    // The element whose press started the drag; its release steps run when the drag ends.
    Auswahl mZiehElement;
    // The event connections of the image boxes and panoramas, by control name.
    std::map<QString, std::vector<steuerung::Ereignisverbindung>> mElementereignisse;
    bool mHintergrundGesetzt = false;
    bool mBautNeu = false;
    // The build runs in parts (`Seitenbau::Teilbau`), and what it has still to do; a part ends
    // after a step that ends a section.
    bool mTeilbau = false;
    struct Bauschritt {
        std::function<void()> tun;
        bool abschnitt = false;
    };
    std::deque<Bauschritt> mBauschritte;
    // The page of the slot was built once: its open began its list of pictures not read.
    bool mGeoeffnet = false;
    bool mAuswahlSammeln = false;
    bool mAuswahlOffen = false;
    std::optional<QString> mOffenerStatus;
    int32_t mZoomProzent = 0;
    QGraphicsView* mAnsicht = nullptr;
    QGraphicsProxyWidget* mProxy = nullptr;
    int32_t mWorkspaceLinks = 0;
    int32_t mWorkspaceOben = 0;
    QColor mFlaechenfarbe = Qt::white;
    // The background tile and what it was made from (also when it could not be), so a changed
    // background is made anew; and what the tile being made is made from.
    QImage mHintergrundDib;
    std::optional<Kachelquelle> mKachel;
    Kachelquelle mKachelWird;
};

}  // namespace seiten
