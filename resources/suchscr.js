// Search of a Brisora web album. daten.js (written beside the pages) fills the list "p" of pages;
// while it loads it calls splitter() on each page's words, so this file must be loaded first.
// Hits are shown with textContent only: no text from the album is ever read as HTML.

// The words of a text as the search compares them, the same rule as the program's own search:
// composed, lower case (a final sigma as sigma), split at blanks and marks.
function splitter(text) {
  var woerter = String(text || "").normalize("NFC").toLowerCase().replace(/\u03c2/g, "\u03c3")
    .split(/[\s,;.:!?()"']+/);
  var liste = [];
  for (var i = 0; i < woerter.length; i++) {
    if (woerter[i] !== "") liste.push(woerter[i]);
  }
  return liste;
}

// A page matches when every search word begins one of its words: its texts, title, description
// and picture names.
function brPasst(eintrag, gesucht) {
  var woerter = (eintrag.kw || []).concat(splitter(eintrag.title), splitter(eintrag.desc), splitter(eintrag.Bilder));
  for (var g = 0; g < gesucht.length; g++) {
    var gefunden = false;
    for (var w = 0; w < woerter.length && !gefunden; w++) {
      gefunden = woerter[w].indexOf(gesucht[g]) === 0;
    }
    if (!gefunden) return false;
  }
  return true;
}

function brSuche(formular, trefferId) {
  var ziel = document.getElementById(trefferId);
  var gesucht = splitter(formular.q.value);
  while (ziel.firstChild) ziel.removeChild(ziel.firstChild);
  if (gesucht.length === 0 || typeof p === "undefined") return false;
  var anzahl = 0;
  for (var i = 0; i < p.length; i++) {
    if (!brPasst(p[i], gesucht)) continue;
    var link = document.createElement("a");
    link.href = encodeURIComponent(p[i].url);
    link.textContent = p[i].title || p[i].url;
    var zeile = document.createElement("div");
    zeile.appendChild(link);
    ziel.appendChild(zeile);
    anzahl++;
  }
  if (anzahl === 0) {
    var leer = document.createElement("div");
    leer.textContent = "-";
    ziel.appendChild(leer);
  }
  return false;
}
