// Opens every page of an exported web album (file://) in headless Chromium and follows what a
// visitor can reach from it: every link, picture, frame, sound, background and forwarding of the
// loaded document, and every entry of the tree menu (code.html). A reference to a file that is
// not in the album, a picture without a source, or one the browser cannot show, fails the check.
// Usage: node pruefe_verweise.js <export folder>
// Prints "seiten: N" and "verweise: [...]" (every file reached, relative to the folder, sorted).
"use strict";
const fs = require("fs");
const path = require("path");
const url = require("url");
const { starte, bis } = require("./chromium.js");

const [ordner] = process.argv.slice(2);
const chromium = starte(60000);

// The file a reference leads to, or null for one outside the file system (http, mailto, script).
function datei(adresse) {
  if (!adresse.startsWith("file:")) return null;
  return url.fileURLToPath(adresse.split("#")[0].split("?")[0]);
}

async function main() {
  const s = await chromium.tab();
  const seiten = fs.readdirSync(ordner).filter((n) => /\.html?$/.test(n)).sort();
  const fehler = [];
  const erreicht = new Set();
  const pruefe = (von, ziel) => {
    if (!ziel) return;
    if (!fs.existsSync(ziel)) fehler.push(von + " → " + ziel);
    else erreicht.add(path.relative(ordner, ziel));
  };
  for (const seite of seiten) {
    const adresse = url.pathToFileURL(path.join(ordner, seite)).href;
    await s("Page.navigate", { url: adresse });
    const auswertung = await bis("Seite " + seite, async () => {
      const { result } = await s("Runtime.evaluate", {
        returnByValue: true,
        expression: "document.readyState === 'complete' && document.URL === " + JSON.stringify(adresse) + " ? {" +
          "ziele: Array.from(document.querySelectorAll('a[href],img[src]:not([src=\"\"]),frame[src],audio[src],body[background]'))" +
          "  .map(e => new URL(e.getAttribute('href') || e.getAttribute('src') || e.getAttribute('background'), document.baseURI).href)," +
          "ohneQuelle: Array.from(document.querySelectorAll('img')).filter(i => !i.getAttribute('src')).length," +
          "kaputt: Array.from(document.images).filter(i => i.getAttribute('src') && i.naturalWidth === 0)" +
          "  .map(i => i.getAttribute('src'))," +
          "weiter: Array.from(document.querySelectorAll('meta[http-equiv=refresh]'))" +
          "  .map(m => new URL(m.content.replace(/^[^;]*;\\s*url=/i, ''), document.baseURI).href)" +
          "} : undefined",
      });
      return result.value;
    });
    for (const ziel of auswertung.ziele.concat(auswertung.weiter)) pruefe(seite, datei(ziel));
    if (auswertung.ohneQuelle) fehler.push(seite + ": " + auswertung.ohneQuelle + " Bild(er) ohne Quelle");
    for (const bild of auswertung.kaputt) fehler.push(seite + ": " + bild + " zeigt der Browser nicht");
  }
  // The tree menu's entries are script data of code.html.
  const code = path.join(ordner, "code.html");
  if (fs.existsSync(code)) {
    const text = fs.readFileSync(code, "utf8");
    for (const m of text.matchAll(/new MTMenuItem\("(?:[^"\\]|\\.)*","((?:[^"\\]|\\.)*)"/g))
      pruefe("code.html", datei(new URL(JSON.parse('"' + m[1].replace(/\\x([0-9A-F]{2})/gi, "\\u00$1") + '"'),
                                        url.pathToFileURL(code)).href));
  }
  console.log("seiten: " + seiten.length);
  console.log("verweise: " + JSON.stringify(Array.from(erreicht).sort()));
  if (fehler.length) throw new Error("Verweise ins Leere:\n" + fehler.join("\n"));
}

chromium.lauf(main);
