// Opens an exported page with live effects from disk in headless Chromium: every element that
// names an effect gets its canvas, and each one moves (two pictures of it, taken a moment apart,
// differ); with scripts switched off the page shows its still pictures and no canvas. Any script
// error fails the check.
// Usage: node pruefe_effekte.js <page.htm> <screenshot.png> <element id>…
"use strict";
const fs = require("fs");
const url = require("url");
const { starte, warte, bis } = require("./chromium.js");

const [seite, bildDatei, ...ids] = process.argv.slice(2);
const chromium = starte(60000);

async function main() {
  const s = await chromium.tab();
  await s("Page.navigate", { url: url.pathToFileURL(seite).href });
  const werte = async (ausdruck) => (await s("Runtime.evaluate", { expression: ausdruck, returnByValue: true })).result.value;

  // Each element's canvas, and where it lies.
  const rechtecke = await bis("Leinwände", async () => {
    const r = await werte("(function(){var ids=" + JSON.stringify(ids) + ";var aus={};for(var i=0;i<ids.length;i++){" +
      "var c=document.querySelector('#'+ids[i]+' canvas');if(!c||!c.width)return null;var b=c.getBoundingClientRect();" +
      "aus[ids[i]]={x:b.left,y:b.top,width:b.width,height:b.height,scale:1};}return aus;})()");
    return r || undefined;
  }, 20000);
  await warte(500);
  const bild = async (id) => (await s("Page.captureScreenshot", { format: "png", clip: rechtecke[id] })).data;
  const vorher = {};
  for (const id of ids) vorher[id] = await bild(id);
  // Each element must change within a few seconds; a busy machine may draw slowly.
  const bewegt = [];
  const ende = Date.now() + 10000;
  while (bewegt.length < ids.length && Date.now() < ende) {
    await warte(300);
    for (const id of ids) if (!bewegt.includes(id) && (await bild(id)) !== vorher[id]) bewegt.push(id);
  }
  // In the elements' order: which one is seen moving first depends on the machine's load.
  console.log("bewegt: " + JSON.stringify(ids.filter((id) => bewegt.includes(id))));
  const ganz = await s("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(bildDatei, Buffer.from(ganz.data, "base64"));
  if (bewegt.length !== ids.length) throw new Error("Nicht bewegt: " + ids.filter((id) => !bewegt.includes(id)));

  // Without scripts: the still pictures, shown and loaded, and no canvas.
  const ohne = await chromium.tab();
  await ohne("Emulation.setScriptExecutionDisabled", { value: true });
  await ohne("Page.navigate", { url: url.pathToFileURL(seite).href });
  const still = await bis("Standbilder", async () => {
    const { result } = await ohne("Runtime.evaluate", { returnByValue: true, expression:
      "(function(){if(document.readyState!=='complete')return null;var ids=" + JSON.stringify(ids) + ";" +
      "return ids.map(function(id){var e=document.getElementById(id);var b=e&&e.querySelector('img');" +
      "return id+':'+(b&&b.naturalWidth>0&&b.offsetWidth>0?'bild':'kein bild')+(e&&e.querySelector('canvas')?'+leinwand':'');});})()" });
    return result.value || undefined;
  });
  console.log("ohne skripte: " + JSON.stringify(still));
  if (still.some((t) => !t.endsWith(":bild"))) throw new Error("Standbilder fehlen: " + still);
}

chromium.lauf(main);
