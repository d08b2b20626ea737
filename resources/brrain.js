// Rain and snow of the web album, drawn with the play mode's own numbers so that both look
// alike. data-effekt "rain" or "snow"; data-speed: ms per step (1–100, default 30); data-dichte:
// density (1–100, default 50). Both draw density × W × H / 1000 / d particles and one more
// (d = 11 for rain, 1 for snow; halves to even; at most 100,000).
// - Snow: flakes of one pixel in white sink one or two rows a step and drift a pixel sideways;
//   a flake at the bottom comes back at the top.
// - Rain: every step draws its drops anew at random places, each a streak one pixel wide and
//   H / 50 + 4 rows long (halves to even), in the play mode's light blue grey.
// A framed picture (data-rahmen: the frame's width in pixels, default 0) keeps both inside its
// frame, as the play mode does; the frame is part of the still picture.
var BrRain = (function (basis) {
  "use strict";

  var MEISTE = 100000;
  var REGENFARBE = "rgb(200,212,224)";

  function anzahl(dichte, w, h, schnee) {
    var n = basis.runde(dichte * w * h / 1000 / (schnee ? 1 : 11));
    return Math.min(n, MEISTE - 1) + 1;
  }

  function tropfenlaenge(h) {
    return basis.runde(h / 50 + 4);
  }

  function parameter(element) {
    return {
      schnee: element.getAttribute("data-effekt") === "snow",
      speed: basis.zahl(element.getAttribute("data-speed"), 30, 1, 100),
      dichte: basis.zahl(element.getAttribute("data-dichte"), 50, 1, 100),
      rahmen: basis.zahl(element.getAttribute("data-rahmen"), 0, 0, 100000)
    };
  }

  // The part of w × h inside a frame `rahmen` wide, at least one pixel each way.
  function innen(w, h, rahmen) {
    var r = Math.max(0, Math.min(rahmen, Math.floor((Math.min(w, h) - 1) / 2)));
    return { x: r, y: r, w: w - 2 * r, h: h - 2 * r };
  }

  // `n` particles at random places of w × h; zufall() gives numbers in [0, 1). A drop of length
  // `laenge` starts high enough to end inside the picture.
  function verteile(n, w, h, zufall, laenge) {
    var t = [];
    var hoehe = Math.max(1, h - (laenge || 0));
    for (var i = 0; i < n; i++) t.push({ x: Math.floor(zufall() * w), y: Math.floor(zufall() * hoehe) });
    return t;
  }

  // One step: flakes sink one or two rows and drift a pixel sideways, coming back at the top;
  // drops (`laenge` long, by default as long as h asks) are thrown anew. Every particle stays
  // inside w × h.
  function schritt(t, w, h, schnee, zufall, laenge) {
    if (!schnee) {
      var hoehe = Math.max(1, h - (laenge === undefined ? tropfenlaenge(h) : laenge));
      for (var k = 0; k < t.length; k++) {
        t[k].x = Math.floor(zufall() * w);
        t[k].y = Math.floor(zufall() * hoehe);
      }
      return;
    }
    for (var i = 0; i < t.length; i++) {
      var p = t[i];
      p.y += 1 + Math.floor(zufall() * 2);
      p.x += Math.floor(zufall() * 3) - 1;
      if (p.y >= h - 1) p.y = 0;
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
    var laenge = tropfenlaenge(h);
    var feld = innen(w, h, p.rahmen);
    var teilchen = verteile(anzahl(p.dichte, w, h, p.schnee), feld.w, feld.h, Math.random, p.schnee ? 0 : laenge);
    basis.takt(p.speed, function () {
      schritt(teilchen, feld.w, feld.h, p.schnee, Math.random, laenge);
      g.drawImage(quelle, 0, 0);
      g.fillStyle = p.schnee ? "#ffffff" : REGENFARBE;
      for (var i = 0; i < teilchen.length; i++) {
        if (p.schnee) g.fillRect(feld.x + teilchen[i].x, feld.y + teilchen[i].y, 1, 1);
        else g.fillRect(feld.x + teilchen[i].x, feld.y + teilchen[i].y, 1, Math.min(laenge, feld.h));
      }
    });
  }

  basis.melde("rain", start);
  basis.melde("snow", start);
  return { anzahl: anzahl, tropfenlaenge: tropfenlaenge, parameter: parameter, innen: innen, verteile: verteile,
           schritt: schritt };
})(typeof BrEffekte !== "undefined" ? BrEffekte : require("./breffekte.js"));

if (typeof module === "object" && module.exports) module.exports = BrRain;
