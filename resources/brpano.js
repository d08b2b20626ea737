// Scrolling panorama of the web album: the picture, drawn at the element's height, scrolls
// sideways without end. data-speed: ms per step (1–100, default 30); data-startspeed: pixels per
// step (1–100, default 10). A click stops the scroll and a second one starts it again.
var BrPano = (function (basis) {
  "use strict";

  // The strip's offset after one step of `schritt` pixels, within 0 … breite − 1.
  function versatz(alt, schritt, breite) {
    if (breite < 1) return 0;
    return (((alt + schritt) % breite) + breite) % breite;
  }

  // The width of the picture drawn `hoehe` rows high, at least 1.
  function streifenbreite(bildBreite, bildHoehe, hoehe) {
    if (bildHoehe < 1) return 1;
    return Math.max(1, basis.runde(bildBreite * hoehe / bildHoehe));
  }

  function parameter(element) {
    return {
      speed: basis.zahl(element.getAttribute("data-speed"), 30, 1, 100),
      schritt: basis.zahl(element.getAttribute("data-startspeed"), 10, 1, 100)
    };
  }

  function start(element, bild) {
    var p = parameter(element);
    var c = basis.leinwand(element, bild);
    var w = c.width, h = c.height;
    if (w < 1 || h < 1) return;
    var sb = streifenbreite(bild.naturalWidth, bild.naturalHeight, h);
    var quelle = basis.skaliert(bild, sb, h);
    var g = c.getContext("2d");
    var x = 0;
    var steht = false;
    c.addEventListener("click", function (e) {
      if (e.target.closest && e.target.closest("a")) return;
      steht = !steht;
    });
    basis.takt(p.speed, function () {
      if (!steht) x = versatz(x, p.schritt, sb);
      for (var links = -x; links < w; links += sb) g.drawImage(quelle, links, 0);
    });
  }

  basis.melde("pano", start);
  return { versatz: versatz, streifenbreite: streifenbreite, parameter: parameter };
})(typeof BrEffekte !== "undefined" ? BrEffekte : require("./breffekte.js"));

if (typeof module === "object" && module.exports) module.exports = BrPano;
