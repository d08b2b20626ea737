// Rain and snow of the web album: drops or flakes fall over the picture. data-effekt "rain" or
// "snow"; data-speed: ms per step (1–100, default 30); data-dichte: density (1–100, default 50),
// giving density × W × H / 1000 / d particles (d = 11 for rain, 1 for snow; halves to even),
// at most one per pixel.
var BrRain = (function (basis) {
  "use strict";

  function anzahl(dichte, w, h, schnee) {
    var n = basis.runde(dichte * w * h / 1000 / (schnee ? 1 : 11));
    return Math.min(n, w * h);
  }

  function parameter(element) {
    return {
      schnee: element.getAttribute("data-effekt") === "snow",
      speed: basis.zahl(element.getAttribute("data-speed"), 30, 1, 100),
      dichte: basis.zahl(element.getAttribute("data-dichte"), 50, 1, 100)
    };
  }

  // `n` particles at random places of w × h; zufall() gives numbers in [0, 1).
  function verteile(n, w, h, zufall) {
    var t = [];
    for (var i = 0; i < n; i++) t.push({ x: Math.floor(zufall() * w), y: Math.floor(zufall() * h) });
    return t;
  }

  // One step: flakes sink one or two rows and drift a pixel sideways, drops fall four to seven
  // rows; what leaves the picture comes back at the top. Every particle stays inside w × h.
  function schritt(t, w, h, schnee, zufall) {
    for (var i = 0; i < t.length; i++) {
      var p = t[i];
      if (schnee) {
        p.y += 1 + Math.floor(zufall() * 2);
        p.x += Math.floor(zufall() * 3) - 1;
      } else {
        p.y += 4 + Math.floor(zufall() * 4);
      }
      if (p.y >= h) {
        p.y %= h;
        p.x = Math.floor(zufall() * w);
      }
      p.x = ((p.x % w) + w) % w;
    }
  }

  function start(element, bild) {
    var p = parameter(element);
    var c = basis.leinwand(element, bild);
    var w = c.width, h = c.height;
    if (w < 1 || h < 1) return;
    var quelle = basis.skaliert(bild, w, h);
    var g = c.getContext("2d");
    var teilchen = verteile(anzahl(p.dichte, w, h, p.schnee), w, h, Math.random);
    basis.takt(p.speed, function () {
      schritt(teilchen, w, h, p.schnee, Math.random);
      g.drawImage(quelle, 0, 0);
      g.fillStyle = p.schnee ? "#ffffff" : "rgba(220,230,255,0.8)";
      for (var i = 0; i < teilchen.length; i++) {
        if (p.schnee) g.fillRect(teilchen[i].x, teilchen[i].y, 2, 2);
        else g.fillRect(teilchen[i].x, teilchen[i].y, 1, 4);
      }
    });
  }

  basis.melde("rain", start);
  basis.melde("snow", start);
  return { anzahl: anzahl, parameter: parameter, verteile: verteile, schritt: schritt };
})(typeof BrEffekte !== "undefined" ? BrEffekte : require("./breffekte.js"));

if (typeof module === "object" && module.exports) module.exports = BrRain;
