// Opens pages of an exported web album from disk in headless Chromium and checks that they look as
// the album's pages: every text box shows all of its text (its content fits the box: scroll size
// within client size), every text is set in a font that is installed, by a stack that ends in a
// generic family, and every picture has loaded. Saves a screenshot of each page.
// Usage: node pruefe_aussehen.js <installed families file> <screenshot prefix> <page.htm>...
"use strict";
const fs = require("fs");
const path = require("path");
const url = require("url");
const { starte, bis } = require("./chromium.js");

const [familienDatei, bildPrefix, ...seiten] = process.argv.slice(2);
const installiert = new Set(fs.readFileSync(familienDatei, "utf8").split(/[\n,]/).map((f) => f.trim().toLowerCase()).filter(Boolean));
const generisch = new Set(["serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui"]);
const chromium = starte(60000);

async function main() {
  const s = await chromium.tab();
  await s("DOM.enable");
  await s("CSS.enable");
  await s("Emulation.setDeviceMetricsOverride", { width: 1024, height: 768, deviceScaleFactor: 1, mobile: false });
  const fehler = [];
  for (const seite of seiten) {
    await s("Page.navigate", { url: url.pathToFileURL(seite).href });
    const name = path.basename(seite);
    await bis("geladen: " + name, async () => {
      const { result } = await s("Runtime.evaluate", {
        expression: "document.readyState === 'complete' && decodeURIComponent(location.href).endsWith(" + JSON.stringify("/" + name) + ")",
        returnByValue: true });
      return result.value;
    });
    await s("Runtime.evaluate", { expression: "document.fonts.ready.then(() => true)", awaitPromise: true });
    const { result } = await s("Runtime.evaluate", { returnByValue: true, expression: `(function(){
      const texte = Array.from(document.querySelectorAll('div.e[id^=text]')).map((e) => ({
        id: e.id, text: e.textContent.slice(0, 30),
        scrollH: e.scrollHeight, clientH: e.clientHeight, scrollW: e.scrollWidth, clientW: e.clientWidth,
        familie: getComputedStyle(e).fontFamily }));
      const bilder = Array.from(document.images).map((i) => ({ src: i.getAttribute('src'), ok: i.complete && i.naturalWidth > 0 }));
      return { texte, bilder };
    })()` });
    const { texte, bilder } = result.value;
    for (const t of texte) {
      if (t.scrollH > t.clientH || t.scrollW > t.clientW)
        fehler.push(name + " " + t.id + " '" + t.text + "' abgeschnitten: " + t.scrollW + "x" + t.scrollH + " in " + t.clientW + "x" + t.clientH);
      const stapel = t.familie.split(",").map((f) => f.trim().replace(/^['"]|['"]$/g, ""));
      if (!generisch.has(stapel[stapel.length - 1]))
        fehler.push(name + " " + t.id + " endet ohne Gattung: " + t.familie);
    }
    for (const b of bilder)
      if (!b.ok) fehler.push(name + " Bild nicht geladen: " + b.src);

    // The fonts the browser really set each text in.
    const { root } = await s("DOM.getDocument", { depth: -1 });
    const { nodeIds } = await s("DOM.querySelectorAll", { nodeId: root.nodeId, selector: "div.e[id^=text]" });
    const benutzt = new Set();
    for (const id of nodeIds) {
      const { fonts } = await s("CSS.getPlatformFontsForNode", { nodeId: id });
      for (const f of fonts) {
        benutzt.add(f.familyName);
        if (!installiert.has(f.familyName.toLowerCase()))
          fehler.push(name + " Schrift nicht installiert: " + f.familyName);
      }
    }
    console.log(name + ": " + texte.length + " Texte, " + bilder.length + " Bilder, Schriften " + JSON.stringify([...benutzt]));
    const bild = await s("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(bildPrefix + name.replace(/\.htm$/, "") + ".png", Buffer.from(bild.data, "base64"));
  }
  if (fehler.length) throw new Error(fehler.join("\n"));
}

chromium.lauf(main);
