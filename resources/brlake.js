// Lake effect of the web album: the picture above the water line with its rippling mirror image
// below it. data-lakewavespeed: ms per frame (1–200, default 60); data-lakeheight: the water line
// in per cent of the picture height from the top (1–100, default 50).
var BrLake = (function (basis) {
  "use strict";

  var FRAMES = 12;

  // For a picture h rows high: the water line u and, for each row below it, the row above it
  // that it mirrors in frame f of the cycle (frames 0 and FRAMES alike). Every source row lies
  // within 0 … u − 1; the mirror is squeezed or stretched to the rows below the line.
  function zeilen(h, wasserlinie, f) {
    var u = Math.min(Math.max(basis.runde(h * wasserlinie / 100), 1), Math.max(h - 1, 1));
    var m = h - u;
    var phase = f * 2 * Math.PI / FRAMES;
    var liste = [];
    for (var i = 0; i < m; i++) {
      var welle = Math.floor((i + 28) / 14 * Math.sin((m - i) * (m / 14) / (i + 1) + phase));
      var gespiegelt = Math.floor((i + welle) * u / m);
      liste.push(Math.min(Math.max(u - 1 - gespiegelt, 0), u - 1));
    }
    return { wasserlinie: u, zeilen: liste };
  }

  function parameter(element) {
    return {
      speed: basis.zahl(element.getAttribute("data-lakewavespeed"), 60, 1, 200),
      hoehe: basis.zahl(element.getAttribute("data-lakeheight"), 50, 1, 100)
    };
  }

  function start(element, bild) {
    var p = parameter(element);
    var c = basis.leinwand(element, bild);
    var w = c.width, h = c.height;
    if (w < 1 || h < 2) return;
    var quelle = basis.skaliert(bild, w, h);
    var g = c.getContext("2d");
    var f = 0;
    basis.takt(p.speed, function () {
      f = f >= FRAMES ? 1 : f + 1;
      var z = zeilen(h, p.hoehe, f);
      g.drawImage(quelle, 0, 0, w, z.wasserlinie, 0, 0, w, z.wasserlinie);
      for (var i = 0; i < z.zeilen.length; i++)
        g.drawImage(quelle, 0, z.zeilen[i], w, 1, 0, z.wasserlinie + i, w, 1);
    });
  }

  basis.melde("lake", start);
  return { zeilen: zeilen, parameter: parameter, FRAMES: FRAMES };
})(typeof BrEffekte !== "undefined" ? BrEffekte : require("./breffekte.js"));

if (typeof module === "object" && module.exports) module.exports = BrLake;
