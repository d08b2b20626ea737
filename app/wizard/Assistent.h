#pragma once
// The new-album wizard without its window: five steps (welcome, design, pages and pictures, picture
// frames, target folder) and the start panel's choices. Each handler is named after the window's
// control and event; the window only forwards to it and shows the state. On finish the choices go
// to the wizard's `Uebergabe`, the album folder and `AssistentVorlage`, and `StarteAlbumbau` runs
// with the handed-over data (the main window's one-shot timer, which then builds the album, see
// Albumbau.h).
//
// Unlike a wizard that only collects, the finish checks what the building needs before it lets
// the building start: a target folder that can be made and written and holds no album yet, a
// fresh album (the open one is given up through the new-album command, with its save offer, so
// the wizard never merges into it), and a confirmation when no page has a picture.
//
// The pictures chosen for a page are judged, and the frame's texture read, beside the window
// (`album::Nebenher`): the wizard goes on meanwhile and takes them when they are in (`Geaendert`
// tells the window). What ends after the wizard is gone is dropped.

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/wizard/Assistentdaten.h"
#include "app/wizard/Rahmenvorschau.h"
#include "imaging/cDIBSection.h"

namespace assistent {

struct Schrittknoepfe {
    bool zurueck = false;
    bool weiter = false;
    bool fertig = false;
    bool operator==(const Schrittknoepfe&) const = default;
};

class Assistent {
public:
    // Starts the album building (the main window's timer) with what the wizard hands over; set by
    // whoever shows the wizard.
    std::function<void(const Uebergabe& daten)> StarteAlbumbau;
    // Gives up the open album for a new, empty one, with the save offer; `danach` hears false when
    // the user kept it. By default the album command `seitenfenster::StarteNeuesAlbum`.
    std::function<void(std::function<void(bool neu)> danach)> AlbumNeu;
    // Opens an album file and then calls `danach`; by default the album command
    // `seitenfenster::StarteAlbumOeffnen`.
    std::function<void(const std::string& name, std::function<void(bool offen)> danach)> AlbumOeffnen;

    // Told when what came in from beside the window changed the state shown (pictures added, the
    // frame's texture read).
    std::function<void()> Geaendert;

    Assistent();
    Assistent(const Assistent&) = delete;
    Assistent& operator=(const Assistent&) = delete;

    // The load: page 1 named "WSeite<n>"/"Page_W<n>" against the album's pages, the catalogue
    // folder made when missing and its previews listed, a design that no longer exists replaced
    // by the first one, the default target folder. Problems are reported in one message at the end.
    void Form_Load();

    // The pages with their pictures and the frame setting, as the steps have set them so far.
    [[nodiscard]] const Uebergabe& Daten() const { return mUebergabe; }

    // Steps.
    [[nodiscard]] int Schritt() const { return mSchritt; }
    // Shows the step in `Schritt` (steps 3 to 5 select page 1 again; step 4 takes the frame
    // defaults) and gives the states of the back, next and finish buttons.
    Schrittknoepfe Seiten();
    Schrittknoepfe cmdWeiter_Click();
    Schrittknoepfe cmdZurueck_Click();

    // Closing without the finish (its Cancel: "Abbrechen", Escape, the close box, a close from
    // outside): once pages were added or pictures chosen, the user is asked first, "Nein" the
    // default. Whether the wizard may close.
    [[nodiscard]] bool DarfSchliessen() const;

    // Start panel.
    void chkDiesesFensterNichtMehr_Click(bool an);
    void lblDiesesFensterNichtMehr_Click();
    [[nodiscard]] bool DiesesFensterNichtMehr() const { return mNichtMehr; }
    // Opens the album opened last when it exists; the window closes either way.
    void Command2_Click();

    // Design step: the catalogue's preview pictures ("*.jpg", any case, in name order).
    [[nodiscard]] const std::vector<std::string>& Designs() const { return mDesigns; }
    [[nodiscard]] int DesignIndex() const { return mDesignIndex; }
    void cmdAlbumVor_Click();
    void cmdAlbumZurueck_Click();
    [[nodiscard]] bool AlbumVorAktiv() const { return mDesignIndex < static_cast<int>(mDesigns.size()) - 1; }
    [[nodiscard]] bool AlbumZurueckAktiv() const { return mDesignIndex > 0; }
    // "Wählen Sie ein Design: <name>" / "Choose a Design: <name>" for `AssistentVorlage`.
    [[nodiscard]] std::string Designtitel() const;

    // Pages and pictures. Pages count from 1; pictures of a page from 1.
    [[nodiscard]] int AktiveSeite() const { return mSeite; }
    [[nodiscard]] int AktivesBild() const { return mBild; }
    // A click on tree node `knoten` (1 the album, 2 … the pages).
    void TreeView1_Click(int knoten);
    void ListView1_Click(int bild);
    void cmdSeiteHinzufuegen_Click();
    // Asks the picture chooser; the chosen files are appended to the page active now once they are
    // judged. Files that do not exist or cannot be read are named in one message and left out.
    // Refused while the pictures chosen before are judged.
    void cmdBildHinzufuegen_Click();
    // Pictures are judged or the texture is read: what they bring has not come in yet.
    [[nodiscard]] bool Liest() const { return mPrueft || mTexturLiest; }
    // Removes the active picture; the picture that followed it (else the new last one) is active.
    void cmdBildLoeschen_Click();
    [[nodiscard]] bool BildLoeschenAktiv() const { return mBild >= 1; }
    // The file names (without folder) of the active page's pictures.
    [[nodiscard]] std::vector<std::string> Bildnamen() const;
    // The active picture's file, "" for none.
    [[nodiscard]] std::string Vorschaudatei() const;
    // The smallest "<basis><n>" that neither the album nor the wizard's pages use.
    [[nodiscard]] std::string NeuerSeitenname(const std::string& basis) const;

    // Frames.
    void optBilderRahmen_Click(bool ja);
    [[nodiscard]] bool RahmenJa() const { return mRahmenJa; }
    void sldRahmenDicke_Change(int32_t wert);
    void sldRahmenSchatten_Change(int32_t wert);
    void sldRahmenLicht_Change(int32_t wert);
    void CmdColor_Click();
    void cmdSuchenRahmentextur_Click();
    [[nodiscard]] const Rahmenwerte& Rahmen() const { return mRahmen; }
    // The preview, redrawn by every change; empty until there is a colour or a texture.
    [[nodiscard]] const imaging::cDIBSection& Rahmenbild() const { return mRahmenbild; }
    [[nodiscard]] bool RahmenbildDa() const { return mRahmenbildDa; }
    // The frame setting string the finish hands over.
    [[nodiscard]] std::string RahmenText() const;

    // Target folder (the caption of `lblVerzeichnis`).
    [[nodiscard]] const std::string& Verzeichnis() const { return mVerzeichnis; }
    void SetzeVerzeichnis(std::string ordner) { mVerzeichnis = std::move(ordner); }

    // The finish: the folder and the pictures are checked (a refusal is told at once), then the
    // open album is given up for a new one, which may first save it beside the window. `danach`
    // hears true once the building was started (the window then closes), false when it was refused
    // or the user kept the open album. Refused while chosen pictures are judged.
    void cmdFertig_Click(std::function<void(bool gestartet)> danach);

private:
    // The album's folder once the finish's checks passed (the building makes it when missing);
    // nullopt after a refusal, which was told.
    std::optional<std::string> pruefeFertig();
    // The fresh album takes the folder and the building starts.
    void beginneAlbum(const std::string& ordner);
    void zeigeSeitenbaum();
    void schritt4Vorgaben();
    void zeichneRahmen();
    // Reads the texture file chosen (`mTexturDatei`) and draws the frame anew with it when it is in.
    void liesTextur();
    // Adds the readable ones of `pfade` to page `seite`; the others are named in one message.
    void nimmBilder(size_t seite, const std::vector<std::string>& pfade, const std::vector<char>& lesbar);
    void setzeDesign();

    Uebergabe mUebergabe;
    int mSchritt = 1;
    bool mNichtMehr = false;
    std::vector<std::string> mDesigns;
    int mDesignIndex = -1;
    int mSeite = 1;
    int mBild = 0;
    bool mRahmenJa = false;
    Rahmenwerte mRahmen;
    imaging::cDIBSection mMusterbild;
    std::string mTexturDatei;  // the file `mTextur` was decoded from, or is being read
    bool mTexturLiest = false;
    uint64_t mTexturLesung = 0;  // the texture read whose picture is wanted
    imaging::cDIBSection mTextur;
    imaging::cDIBSection mRahmenbild;
    bool mRahmenbildDa = false;
    std::string mVerzeichnis;
    bool mPrueft = false;  // chosen pictures are judged
    // Held while the wizard lives: work that ends after it finds it gone.
    std::shared_ptr<int> mLeben = std::make_shared<int>(0);
};

}  // namespace assistent
