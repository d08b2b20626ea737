// The page sound of a web album page. Browsers refuse to start a sound before the reader has
// acted on the page, so the sound starts at once where the browser allows it and otherwise at the
// reader's first click or key. A small speaker button below the page's elements, where it covers
// none of them, pauses and resumes it.
(function () {
  "use strict";

  function start() {
    var klang = document.getElementById("brklang");
    var knopf = document.getElementById("brklangknopf");
    if (!klang) return;
    var gestartet = false;

    function spiele() {
      var versuch = klang.play();
      if (versuch && typeof versuch.catch === "function") versuch.catch(function () {});
    }
    // The button's picture shows the sound's state: a speaker crossed out while it is off.
    function zeige() {
      if (!knopf) return;
      var bild = knopf.querySelector("img");
      if (bild) {
        bild.src = klang.paused ? "brklang_aus.png" : "brklang_an.png";
        bild.alt = knopf.getAttribute(klang.paused ? "data-aus" : "data-an") || "";
      }
      knopf.setAttribute("aria-pressed", klang.paused ? "false" : "true");
    }
    // The first act of the reader starts the sound; the button's own click decides for itself.
    function erstesHandeln(ereignis) {
      document.removeEventListener("click", erstesHandeln, true);
      document.removeEventListener("keydown", erstesHandeln, true);
      if (gestartet || (knopf && ereignis.target === knopf)) return;
      gestartet = true;
      spiele();
    }
    document.addEventListener("click", erstesHandeln, true);
    document.addEventListener("keydown", erstesHandeln, true);
    klang.addEventListener("play", function () { gestartet = true; zeige(); });
    klang.addEventListener("pause", zeige);

    if (knopf) {
      knopf.addEventListener("click", function () {
        gestartet = true;
        if (klang.paused) spiele();
        else klang.pause();
      });
      platziere(knopf, klang);
      zeige();
      knopf.hidden = false;
    }
    spiele();
  }

  // Below the lowest element of the page, at its left edge: the button covers nothing there.
  function platziere(knopf, klang) {
    var unten = 0;
    var kinder = document.body.children;
    for (var i = 0; i < kinder.length; ++i) {
      var e = kinder[i];
      if (e === knopf || e === klang || e.tagName === "SCRIPT") continue;
      var r = e.getBoundingClientRect();
      if (r.width > 0 || r.height > 0) unten = Math.max(unten, r.bottom + window.scrollY);
    }
    knopf.style.top = Math.ceil(unten + 4) + "px";
  }

  if (document.readyState === "complete") start();
  else window.addEventListener("load", start);
})();
