// Common base of the web album's live effects (lake, rain and snow, scrolling panorama, 360°
// panorama). A page marks each effect's element with data-effekt and its parameters as data-
// attributes around a still picture; each effect script registers a starter here, and once the
// page is loaded every marked element whose still picture has loaded gets a canvas in that
// picture's place. Without scripts, or when a picture cannot be drawn, the still picture stays.
// Pictures opened from disk cannot be read back pixel by pixel, so effects only draw (drawImage).
var BrEffekte = (function () {
  "use strict";

  // A whole number from an attribute within unten … oben: text that is no whole number, or a
  // number below `unten`, gives `standard`; a larger one gives `oben`.
  function zahl(text, standard, unten, oben) {
    if (typeof text !== "string" || !/^\s*[+-]?\d+\s*$/.test(text)) return standard;
    var n = parseInt(text, 10);
    if (n < unten) return standard;
    return n > oben ? oben : n;
  }

  // Half to even, as the program rounds.
  function runde(x) {
    var unten = Math.floor(x);
    var rest = x - unten;
    if (rest > 0.5) return unten + 1;
    if (rest < 0.5) return unten;
    return unten % 2 === 0 ? unten : unten + 1;
  }

  // Timers below 15 ms run at 15 ms, as in the program.
  function intervall(ms) {
    return ms < 15 ? 15 : ms;
  }

  // Calls schritt() about every `ms` milliseconds from the display's frames; stop() ends it.
  function takt(ms, schritt) {
    var warte = intervall(ms);
    var letzte = -Infinity;
    var laeuft = true;
    var naechster = typeof requestAnimationFrame === "function" ? requestAnimationFrame : function (f) {
      return setTimeout(function () { f(Date.now()); }, warte);
    };
    function bild(zeit) {
      if (!laeuft) return;
      if (zeit - letzte >= warte) {
        letzte = zeit;
        schritt();
      }
      naechster(bild);
    }
    naechster(bild);
    return { stop: function () { laeuft = false; } };
  }

  var starter = {};

  function melde(name, start) {
    starter[name] = start;
  }

  // A canvas in the place of the element's still picture, with the size the picture is shown at.
  function leinwand(element, bild) {
    var breite = bild.clientWidth || element.clientWidth;
    var hoehe = bild.clientHeight || element.clientHeight;
    var c = document.createElement("canvas");
    c.width = breite;
    c.height = hoehe;
    c.style.cssText = bild.style.cssText;
    c.style.display = "block";
    bild.parentNode.insertBefore(c, bild);
    bild.style.display = "none";
    return c;
  }

  // The picture drawn at w × h, as the source of every frame.
  function skaliert(bild, w, h) {
    var c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    c.getContext("2d").drawImage(bild, 0, 0, w, h);
    return c;
  }

  function starte(element) {
    var name = element.getAttribute("data-effekt");
    var start = starter[name];
    var bild = element.querySelector("img");
    if (!start || element.getAttribute("data-laeuft")) return;
    element.setAttribute("data-laeuft", "1");
    var los = function () {
      if (!bild || bild.naturalWidth > 0) start(element, bild);
    };
    if (bild && !bild.complete) bild.addEventListener("load", los);
    else los();
  }

  function starteAlle() {
    var liste = document.querySelectorAll("[data-effekt]");
    for (var i = 0; i < liste.length; i++) starte(liste[i]);
  }

  // The effect scripts load after this one (deferred, in order): start once all of them have
  // registered, that is when the document is parsed; the page's load event catches a script
  // that came later.
  if (typeof document !== "undefined") {
    document.addEventListener("DOMContentLoaded", starteAlle);
    window.addEventListener("load", starteAlle);
  }

  return { zahl: zahl, runde: runde, intervall: intervall, takt: takt, melde: melde, leinwand: leinwand,
           skaliert: skaliert };
})();

if (typeof module === "object" && module.exports) module.exports = BrEffekte;
