// The 360° panorama of the web album: shows a picture of the panorama's table (panorbitbilder.js)
// at the element's height and pans across it. Without the pointer it drifts slowly; with the
// pointer over it, the distance from the middle sets speed and direction. A picture that wraps
// around pans without end, any other stops and turns at its ends. A click on a hotspot, or the
// picture's own time, leads to the next picture. data-bild: the picture shown first.
var BrSpherama = (function (basis, tabelle) {
  "use strict";

  var TAKT = 30;    // ms per step
  var HOECHST = 12; // pixels per step with the pointer at an edge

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

  // The speed from the pointer at `zeigerX` of a view `w` wide: 0 in the middle, ±HOECHST at the edges.
  function tempo(zeigerX, w) {
    if (w < 1) return 0;
    var anteil = (zeigerX - w / 2) / (w / 2);
    return Math.round(Math.max(-1, Math.min(1, anteil)) * HOECHST);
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
    var w = c.width, h = c.height;
    element.insertBefore(c, element.firstChild);
    var g = c.getContext("2d");
    var jetzt = null;   // { eintrag, quelle, breite, skala }
    var x = 0, drift = 1, zeiger = null, wechsel = null;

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

    c.addEventListener("mousemove", function (e) {
      zeiger = e.clientX - c.getBoundingClientRect().left;
      if (jetzt) {
        var p = imBild(e);
        c.style.cursor = tabelle.ziel(jetzt.eintrag, p.x, p.y) >= 0 ? "pointer" : "default";
      }
    });
    c.addEventListener("mouseleave", function () { zeiger = null; });
    c.addEventListener("click", function (e) {
      if (!jetzt) return;
      var p = imBild(e);
      var z = tabelle.ziel(jetzt.eintrag, p.x, p.y);
      if (z >= 0) zeige(z);
    });

    basis.takt(TAKT, function () {
      if (!jetzt) return;
      var schritt = zeiger === null ? drift : tempo(zeiger, w);
      var neu = bewege(x, schritt, jetzt.breite, w, jetzt.eintrag.rundum);
      if (zeiger === null && neu.ende) drift = -drift;
      x = neu.x;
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
  return { bewege: bewege, tempo: tempo };
})(typeof BrEffekte !== "undefined" ? BrEffekte : require("./breffekte.js"),
   typeof BrPanorbitBilder !== "undefined" ? BrPanorbitBilder : require("./panorbitbilder.js"));

if (typeof module === "object" && module.exports) module.exports = BrSpherama;
