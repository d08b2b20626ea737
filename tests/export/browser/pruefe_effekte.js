// Opens an exported page with live effects from disk in headless Chromium: every element that
// names an effect gets its canvas, and each one moves (two pictures of it, taken a moment apart,
// differ); with scripts switched off the page shows its still pictures and no canvas. Any script
// error fails the check. A 360° panorama (an id beginning with "panorama") is steered by touch
// and mouse: a tap near its edge leaves it standing, a drag turns it and it stays where released.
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

  for (const id of ids.filter((i) => i.startsWith("panorama"))) {
    const r = rechtecke[id];
    const y = r.y + r.height / 2;
    const steht = async (was) => {
      const a = await bild(id);
      await warte(400);
      if ((await bild(id)) !== a) throw new Error(id + " dreht sich weiter nach " + was);
      return a;
    };
    await s("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
    const tippe = async (typ, x) => s("Input.dispatchTouchEvent", { type: typ, touchPoints: typ === "touchEnd" ? [] : [{ x, y }] });
    await tippe("touchStart", r.x + 3);
    await tippe("touchEnd");
    const getippt = await steht("einem Tippen am Rand");
    await tippe("touchStart", r.x + r.width / 2);
    for (let k = 1; k <= 6; k++) await tippe("touchMove", r.x + r.width / 2 - 10 * k);
    await tippe("touchEnd");
    const gewischt = await steht("dem Loslassen des Fingers");
    if (gewischt === getippt) throw new Error(id + " dreht sich nicht mit dem Finger");
    await s("Emulation.setTouchEmulationEnabled", { enabled: false });
    const maus = async (typ, x) => s("Input.dispatchMouseEvent", { type: typ, x, y, button: "left", buttons: typ === "mouseReleased" ? 0 : 1, clickCount: 1 });
    await maus("mousePressed", r.x + r.width / 2);
    for (let k = 1; k <= 6; k++) await maus("mouseMoved", r.x + r.width / 2 + 10 * k);
    await maus("mouseReleased", r.x + r.width / 2 + 60);
    if ((await steht("dem Loslassen der Maus")) === gewischt) throw new Error(id + " dreht sich nicht mit der Maus");
    console.log("gesteuert: " + id);
  }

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
