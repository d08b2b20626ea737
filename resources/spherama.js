// The 360° panorama of the web album: shows a picture of the panorama's table (panorbitbilder.js)
// at the element's height and pans across it. Until the reader steers it drifts slowly; a drag
// with the mouse, a finger or a pen turns it with the pointer, and where the pointer is released
// it stays. A tap or click on a hotspot leads to its picture. A picture that wraps
// around pans without end, any other stops and turns at its ends. A click on a hotspot, or the
// picture's own time, leads to the next picture. data-bild: the picture shown first.
var BrSpherama = (function (basis, tabelle) {
  "use strict";

  var TAKT = 30;    // ms per step

  // The view's left edge in picture pixels after moving by `schritt`: wrapped within the picture
  // for a picture that wraps around, else held within 0 … breite − sicht. Also whether it hit an
  // end (for the drift to turn).
  function bewege(x, schritt, breite, sicht, rundum) {
    if (breite < 1) return { x: 0, ende: true };
    if (rundum) return { x: (((x + schritt) % breite) + breite) % breite, ende: false };
    var grenze = Math.max(breite - sicht, 0);
    var neu = x + schritt;
    if (neu <= 0) return { x: 0, ende: schritt < 0 || grenze === 0 };
    if (neu >= grenze) return { x: grenze, ende: schritt > 0 || grenze === 0 };
    return { x: neu, ende: false };
  }

  // The view's left edge after a drag that began with the view at `start` and the pointer at
  // `von` and has the pointer at `bis` now: the picture follows the pointer.
  function ziehe(start, von, bis, breite, sicht, rundum) {
    return bewege(start, von - bis, breite, sicht, rundum).x;
  }

  function start(element) {
    var bilder = tabelle.lies(element);
    var erstes = basis.zahl(element.getAttribute("data-bild"), 0, 0, tabelle.BILDER - 1);
    var still = element.querySelector("img");
    if (!bilder[erstes] || element.clientWidth < 1) return;
    // The view takes the whole element: no scroll bar, no still picture.
    element.style.overflow = "hidden";
    if (still) still.style.display = "none";
    var c = document.createElement("canvas");
    c.width = element.clientWidth;
    c.height = element.clientHeight;
    c.style.display = "block";
    // Sideways drags turn the panorama; up and down still scroll the page on a touch screen.
    c.style.touchAction = "pan-y";
    c.style.cursor = "grab";
    var w = c.width, h = c.height;
    element.insertBefore(c, element.firstChild);
    var g = c.getContext("2d");
    var jetzt = null;   // { eintrag, quelle, breite, skala }
    var x = 0, drift = 1, wechsel = null;
    var gesteuert = false;  // the reader has turned it: no more drift
    var zug = null;         // { id, von, start, weit } while a pointer is pressed

    function zeige(nr) {
      var e = bilder[nr];
      if (!e) return;
      var b = new Image();
      b.onload = function () {
        var skala = h / b.naturalHeight;
        var breite = Math.max(1, Math.round(b.naturalWidth * skala));
        jetzt = { eintrag: e, quelle: basis.skaliert(b, breite, h), breite: breite, skala: skala };
        x = bewege(Math.round(e.xstart * skala), 0, breite, w, e.rundum).x;
        clearTimeout(wechsel);
        if (e.nextzeit > 0) wechsel = setTimeout(function () { zeige(e.next); }, e.nextzeit);
      };
      b.src = e.src;
    }

    function imBild(ereignis) {
      var r = c.getBoundingClientRect();
      var px = ((x + ereignis.clientX - r.left) % jetzt.breite + jetzt.breite) % jetzt.breite;
      return { x: px / jetzt.skala, y: (ereignis.clientY - r.top) / jetzt.skala };
    }

    c.addEventListener("pointerdown", function (e) {
      if (!jetzt || (e.pointerType === "mouse" && e.button !== 0)) return;
      zug = { id: e.pointerId, von: e.clientX, start: x, weit: false };
      gesteuert = true;
      if (c.setPointerCapture) c.setPointerCapture(e.pointerId);
      c.style.cursor = "grabbing";
    });
    c.addEventListener("pointermove", function (e) {
      if (!jetzt) return;
      if (zug && e.pointerId === zug.id) {
        if (Math.abs(e.clientX - zug.von) > 4) zug.weit = true;
        x = ziehe(zug.start, zug.von, e.clientX, jetzt.breite, w, jetzt.eintrag.rundum);
        return;
      }
      var p = imBild(e);
      c.style.cursor = tabelle.ziel(jetzt.eintrag, p.x, p.y) >= 0 ? "pointer" : "grab";
    });
    // Released or taken away (the browser scrolls, the pointer is lost): the view stays.
    function loslassen(e) {
      if (!zug || e.pointerId !== zug.id) return;
      var weit = zug.weit;
      zug = null;
      c.style.cursor = "grab";
      if (weit || e.type !== "pointerup" || !jetzt) return;
      var p = imBild(e);
      var z = tabelle.ziel(jetzt.eintrag, p.x, p.y);
      if (z >= 0) zeige(z);
    }
    c.addEventListener("pointerup", loslassen);
    c.addEventListener("pointercancel", loslassen);
    c.addEventListener("lostpointercapture", loslassen);

    basis.takt(TAKT, function () {
      if (!jetzt) return;
      if (!gesteuert) {
        var neu = bewege(x, drift, jetzt.breite, w, jetzt.eintrag.rundum);
        if (neu.ende) drift = -drift;
        x = neu.x;
      }
      g.fillStyle = "#000";
      g.fillRect(0, 0, w, h);
      for (var links = -x; links < w; links += jetzt.breite) {
        g.drawImage(jetzt.quelle, links, 0);
        if (!jetzt.eintrag.rundum) break;
      }
    });
    zeige(erstes);
  }

  basis.melde("spherama", start);
  return { bewege: bewege, ziehe: ziehe };
})(typeof BrEffekte !== "undefined" ? BrEffekte : require("./breffekte.js"),
   typeof BrPanorbitBilder !== "undefined" ? BrPanorbitBilder : require("./panorbitbilder.js"));

if (typeof module === "object" && module.exports) module.exports = BrSpherama;
