// The picture table of a 360° panorama in the web album: up to 21 pictures, each with its file,
// whether it wraps around, its start view, its hotspots (rectangles in picture pixels that lead
// to another picture) and the picture that follows it after a time. The page lists them as
// hidden entries <i class="br-bild" data-nr data-src data-rundum data-xstart data-ystart
// data-next data-nextzeit data-hotspots="x1 y1 x2 y2 ziel;…"> inside the panorama's element.
var BrPanorbitBilder = (function (basis) {
  "use strict";

  var BILDER = 21;

  // "x1 y1 x2 y2 ziel;…" as rectangles; malformed or empty pieces and targets outside the table
  // are left out.
  function hotspots(text) {
    var liste = [];
    var teile = String(text || "").split(";");
    for (var i = 0; i < teile.length; i++) {
      var z = teile[i].trim().split(/\s+/);
      if (z.length !== 5 || !z.every(function (s) { return /^-?\d+$/.test(s); })) continue;
      var h = { x1: +z[0], y1: +z[1], x2: +z[2], y2: +z[3], ziel: +z[4] };
      if (h.x2 > h.x1 && h.y2 > h.y1 && h.ziel >= 0 && h.ziel < BILDER) liste.push(h);
    }
    return liste;
  }

  // A picture number, or -1 when the text is none or lies outside the table.
  function nummer(text) {
    var n = basis.zahl(text, -1, 0, BILDER);
    return n < BILDER ? n : -1;
  }

  // One entry from its attributes (a function name → value).
  function eintrag(attr) {
    var next = nummer(attr("data-next"));
    return {
      src: attr("data-src") || "",
      rundum: attr("data-rundum") === "1",
      xstart: basis.zahl(attr("data-xstart"), 0, 0, 2147483647),
      ystart: basis.zahl(attr("data-ystart"), 0, 0, 2147483647),
      next: next,
      nextzeit: next < 0 ? 0 : basis.zahl(attr("data-nextzeit"), 0, 0, 2147483647),
      hotspots: hotspots(attr("data-hotspots"))
    };
  }

  // The table of a panorama element: picture number → entry (numbers without a picture absent).
  function lies(element) {
    var tabelle = {};
    var liste = element.querySelectorAll("i.br-bild");
    for (var i = 0; i < liste.length; i++) {
      var e = liste[i];
      var nr = nummer(e.getAttribute("data-nr"));
      if (nr >= 0) tabelle[nr] = eintrag(function (n) { return e.getAttribute(n); });
    }
    return tabelle;
  }

  // The target picture of the hotspot at (x, y) in picture pixels, or -1.
  function ziel(bild, x, y) {
    for (var i = 0; i < bild.hotspots.length; i++) {
      var h = bild.hotspots[i];
      if (x >= h.x1 && x <= h.x2 && y >= h.y1 && y <= h.y2) return h.ziel;
    }
    return -1;
  }

  return { BILDER: BILDER, hotspots: hotspots, eintrag: eintrag, lies: lies, ziel: ziel };
})(typeof BrEffekte !== "undefined" ? BrEffekte : require("./breffekte.js"));

if (typeof module === "object" && module.exports) module.exports = BrPanorbitBilder;
