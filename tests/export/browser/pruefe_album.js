// Opens an exported web album from disk (file://) in headless Chromium and checks it the way a
// visitor uses it: the tree menu appears in the menu frame, a click on a page opens it in the
// text frame, and the search page finds a word; its field takes the search element's box as the
// page window draws it (a row 2 px inside the box, centred from top to bottom). On a phone's
// screen the menu leaves the page most of the width. Any script error fails the check.
// Usage: node pruefe_album.js <frameset.html> <screenshot.png> <menu entry> <search page.htm> <word> <expected hit>
"use strict";
const fs = require("fs");
const path = require("path");
const url = require("url");
const { starte, warte, bis } = require("./chromium.js");

const [frameset, bildDatei, menueEintrag, suchseite, wort, erwartet] = process.argv.slice(2);
const chromium = starte(60000);

async function main() {
  const s = await chromium.tab();
  await s("Page.navigate", { url: url.pathToFileURL(frameset).href });

  // Runs a script in the frame whose document address ends with `endung`.
  async function imRahmen(endung, ausdruck) {
    const { frameTree } = await s("Page.getFrameTree");
    const alle = [];
    (function sammle(b) { alle.push(b.frame); (b.childFrames || []).forEach(sammle); })(frameTree);
    const rahmen = alle.find((f) => decodeURIComponent(f.url).endsWith(endung) || f.name === endung);
    if (!rahmen) return undefined;
    const { executionContextId } = await s("Page.createIsolatedWorld", { frameId: rahmen.id });
    const { result } = await s("Runtime.evaluate", { expression: ausdruck, contextId: executionContextId, returnByValue: true });
    return result.value;
  }
  const rahmenAdresse = async (name) => {
    const { frameTree } = await s("Page.getFrameTree");
    const alle = [];
    (function sammle(b) { alle.push(b.frame); (b.childFrames || []).forEach(sammle); })(frameTree);
    const f = alle.find((x) => x.name === name);
    return f ? decodeURIComponent(f.url) : "";
  };

  // The menu frame shows the tree: it holds code.html, drawn with one link per page.
  const eintraege = await bis("Baummenü im Rahmen menu", async () => {
    if (!(await rahmenAdresse("menu")).endsWith("code.html")) return undefined;
    const liste = await imRahmen("menu",
      "document.getElementById('mtmWurzel') ? Array.from(document.querySelectorAll('a.mtm')).map(a => a.textContent) : null");
    return liste && liste.length ? liste : undefined;
  });
  console.log("menu: " + JSON.stringify(eintraege));
  await warte(300);
  const bild = await s("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(bildDatei, Buffer.from(bild.data, "base64"));

  // A click in the tree opens the page in the text frame.
  const geklickt = await imRahmen("menu",
    "(function(){var a=Array.from(document.querySelectorAll('a.mtm')).find(x=>x.textContent===" +
    JSON.stringify(menueEintrag) + ");if(!a)return false;a.click();return true;})()");
  if (!geklickt) throw new Error("Kein Menüeintrag " + menueEintrag);
  const geoeffnet = await bis("Seite im Rahmen text", async () => {
    const a = await rahmenAdresse("text");
    return a.endsWith("/" + menueEintrag + ".htm") ? a : undefined;
  });
  console.log("text: " + path.basename(geoeffnet));

  // The search page finds the word.
  await imRahmen("menu",
    "(function(){var a=Array.from(document.querySelectorAll('a.mtm')).find(x=>decodeURIComponent(x.getAttribute('href'))===" +
    JSON.stringify(suchseite) + ");a.click();})()");
  await bis("Suchseite", async () => (await rahmenAdresse("text")).endsWith("/" + suchseite));
  // The page's scripts live in the page's own world; ours sees its document only.
  await bis("Suchseite geladen", async () => imRahmen("text", "document.readyState === 'complete'"));
  const treffer = await bis("Treffer", async () => {
    const t = await imRahmen("text",
      "(function(){var f=document.querySelector('form');if(!f)return null;f.q.value=" + JSON.stringify(wort) +
      ";f.requestSubmit();return Array.from(document.querySelectorAll('.treffer a')).map(a=>a.textContent);})()");
    return t && t.length ? t : undefined;
  });
  console.log("treffer: " + JSON.stringify(treffer));
  await warte(200);
  const suche = await s("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(bildDatei.replace(/\.png$/, "") + "-suche.png", Buffer.from(suche.data, "base64"));
  if (!treffer.includes(erwartet)) throw new Error("Suche fand " + JSON.stringify(treffer));
  const feld = await imRahmen("text", `(function(){
    var e = document.querySelector('div.e[id^=suche]'), q = e.querySelector('input[name=q]');
    var k = e.querySelector('input[type=submit]'), b = e.getBoundingClientRect(), f = q.getBoundingClientRect();
    var l = document.querySelector('label[for="' + q.id + '"]');
    return { element: [b.left, b.top, b.width, b.height], feld: [f.left, f.top, f.width, f.height],
             knopf: k.getBoundingClientRect().right, name: q.getAttribute('aria-label') || (l && l.textContent) || '' };
  })()`);
  console.log("suchfeld: " + JSON.stringify(feld));
  const [el, et, ew, eh] = feld.element, [fl, ft, fw, fh] = feld.feld;
  if (Math.abs(fl - el - 2) > 1 || Math.abs(feld.knopf - (el + ew - 2)) > 1)
    throw new Error("Das Suchfeld nimmt nicht die Breite des Elements: " + JSON.stringify(feld));
  if (Math.abs(ft + fh / 2 - (et + eh / 2)) > 1) throw new Error("Das Suchfeld steht nicht mittig: " + JSON.stringify(feld));
  if (!feld.name) throw new Error("Das Suchfeld hat keinen Namen");

  // A phone: the menu takes a quarter of the width, the page the rest.
  await s("Emulation.setDeviceMetricsOverride", { width: 384, height: 800, deviceScaleFactor: 2, mobile: true });
  const breiten = await bis("Rahmen auf dem Telefon", async () => {
    const { result } = await s("Runtime.evaluate", { returnByValue: true, expression:
      "(function(){var m=document.querySelector('frame[name=menu]'),t=document.querySelector('frame[name=text]');" +
      "return m&&t?[m.getBoundingClientRect().width,t.getBoundingClientRect().width]:null;})()" });
    return result.value && result.value[0] < 175 ? result.value : undefined;
  });
  console.log("telefon: " + JSON.stringify(breiten));
  if (breiten[1] < 270) throw new Error("Auf dem Telefon bleiben der Seite nur " + breiten[1] + " px");
  await warte(200);
}

chromium.lauf(main);
