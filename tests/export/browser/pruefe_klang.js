// Opens an exported page with a page sound from disk in headless Chromium: its speaker button
// covers no element of the page, the sound loops, and after a synthetic click on the page it
// plays; the button pauses and resumes it. Any script error fails the check.
// Usage: node pruefe_klang.js <page.htm> <expected sound file>
"use strict";
const url = require("url");
const { starte, bis } = require("./chromium.js");

const [seite, klangdatei] = process.argv.slice(2);
const chromium = starte(60000);

async function main() {
  const s = await chromium.tab();
  await s("Emulation.setDeviceMetricsOverride", { width: 900, height: 700, deviceScaleFactor: 1, mobile: false });
  await s("Page.navigate", { url: url.pathToFileURL(seite).href });
  const werte = async (ausdruck) =>
    (await s("Runtime.evaluate", { expression: ausdruck, returnByValue: true, awaitPromise: true })).result.value;

  const lage = await bis("Lautsprecherknopf", async () => werte(`(function(){
    var k = document.getElementById('brklangknopf'), a = document.getElementById('brklang');
    if (document.readyState !== 'complete' || !k || k.hidden || !a) return null;
    var r = k.getBoundingClientRect();
    var verdeckt = [];
    Array.from(document.querySelectorAll('body *')).forEach(function (e) {
      if (e === k || e === a || e.tagName === 'SCRIPT' || k.contains(e)) return;
      var b = e.getBoundingClientRect();
      if (b.width === 0 || b.height === 0) return;
      if (b.left < r.right && r.left < b.right && b.top < r.bottom && r.top < b.bottom)
        verdeckt.push((e.id || e.tagName) + ' ' + Math.round(b.left) + ',' + Math.round(b.top) + ' ' + Math.round(b.width) + 'x' + Math.round(b.height));
    });
    var bild = k.querySelector('img');
    if (!bild || !bild.complete) return null;
    return { knopf: [r.left, r.top, r.width, r.height], verdeckt: verdeckt, loop: a.loop,
             src: decodeURIComponent(a.getAttribute('src')), frei: [innerWidth - 3, innerHeight - 3],
             bild: [bild.naturalWidth, bild.getAttribute('src'), bild.alt], text: k.textContent };
  })()`));
  console.log("knopf: " + JSON.stringify(lage.knopf) + " " + lage.src);
  if (lage.verdeckt.length) throw new Error("Der Knopf verdeckt: " + lage.verdeckt.join("; "));
  if (!lage.loop) throw new Error("Der Klang läuft nicht in Schleife");
  if (lage.src !== klangdatei) throw new Error("Klang " + lage.src + " statt " + klangdatei);
  // The button shows its picture, loaded, with words for it; no character a font may lack.
  if (lage.bild[0] !== 24 || lage.bild[1] !== "brklang_aus.png" || !lage.bild[2])
    throw new Error("Knopfbild: " + JSON.stringify(lage.bild));
  if (lage.text.trim() !== "") throw new Error("Knopf zeigt Text: " + JSON.stringify(lage.text));
  const knopfbild = async () => werte("(function(){var b=document.querySelector('#brklangknopf img');" +
    "return b.complete && b.naturalWidth === 24 ? b.getAttribute('src') + ' ' + b.alt : null;})()");

  const klick = async (x, y) => {
    for (const type of ["mousePressed", "mouseReleased"])
      await s("Input.dispatchMouseEvent", { type, x, y, button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
  };
  const spielt = "(function(){var a=document.getElementById('brklang');return !a.paused && a.currentTime > 0 && !a.error;})()";
  await klick(lage.frei[0], lage.frei[1]);
  await bis("Klang spielt nach dem Klick", async () => werte(spielt), 15000);
  console.log("spielt nach dem Klick");
  await bis("Knopfbild für Ton an", async () => ((await knopfbild()) || "").startsWith("brklang_an.png "));

  const mitte = [lage.knopf[0] + lage.knopf[2] / 2, lage.knopf[1] + lage.knopf[3] / 2];
  await s("Runtime.evaluate", { expression: "scrollTo(0," + Math.max(0, mitte[1] - 300) + ")" });
  const y = await werte("document.getElementById('brklangknopf').getBoundingClientRect().top + 16");
  await klick(mitte[0], y);
  await bis("Knopf hält an", async () => werte("document.getElementById('brklang').paused"));
  console.log("knopfbild: " + (await bis("Knopfbild für Ton aus", async () => {
    const b = await knopfbild();
    return b && b.startsWith("brklang_aus.png ") ? b : null;
  })));
  await klick(mitte[0], y);
  await bis("Knopf spielt weiter", async () => werte("!document.getElementById('brklang').paused"));
  console.log("knopf: an, aus, an");
}

chromium.lauf(main);
