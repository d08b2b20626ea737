// Opens an exported web album from disk (file://) in headless Chromium and checks it the way a
// visitor uses it: the tree menu appears in the menu frame, a click on a page opens it in the
// text frame, and the search page finds a word. Any script error fails the check.
// Usage: node pruefe_album.js <frameset.html> <screenshot.png> <menu entry> <search page.htm> <word> <expected hit>
// Talks to Chromium over --remote-debugging-pipe (file descriptors 3 and 4), so it needs nothing
// but node and chromium.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const url = require("url");

const [frameset, bildDatei, menueEintrag, suchseite, wort, erwartet] = process.argv.slice(2);
// The browser's profile: in the caller's folder when given (the caller removes it), else a fresh one.
const profil = process.env.BRISORA_CHROMIUM_PROFIL || fs.mkdtempSync(path.join(os.tmpdir(), "brisora-chromium-"));
const browser = spawn(process.env.CHROMIUM || "chromium",
  ["--headless", "--no-sandbox", "--disable-gpu", "--remote-debugging-pipe", "--user-data-dir=" + profil,
   "--window-size=900,600", "about:blank"],
  { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });

let naechsteId = 1;
const offen = new Map();
const ereignisse = [];
const fehler = [];
let puffer = "";
browser.stdio[4].on("data", (daten) => {
  puffer += daten.toString("utf8");
  let ende;
  while ((ende = puffer.indexOf("\0")) >= 0) {
    const nachricht = JSON.parse(puffer.slice(0, ende));
    puffer = puffer.slice(ende + 1);
    if (nachricht.id && offen.has(nachricht.id)) {
      const { erfuellt, abgelehnt } = offen.get(nachricht.id);
      offen.delete(nachricht.id);
      if (nachricht.error) abgelehnt(new Error(JSON.stringify(nachricht.error)));
      else erfuellt(nachricht.result);
    } else if (nachricht.method) {
      ereignisse.push(nachricht);
      if (nachricht.method === "Runtime.exceptionThrown")
        fehler.push(JSON.stringify(nachricht.params.exceptionDetails));
      if (nachricht.method === "Log.entryAdded" && nachricht.params.entry.level === "error")
        fehler.push(nachricht.params.entry.text + " " + (nachricht.params.entry.url || ""));
      if (nachricht.method === "Runtime.consoleAPICalled" && nachricht.params.type === "error")
        fehler.push(JSON.stringify(nachricht.params.args));
    }
  }
});

function sende(method, params, sessionId) {
  const id = naechsteId++;
  const nachricht = { id, method, params: params || {} };
  if (sessionId) nachricht.sessionId = sessionId;
  browser.stdio[3].write(JSON.stringify(nachricht) + "\0");
  return new Promise((erfuellt, abgelehnt) => offen.set(id, { erfuellt, abgelehnt }));
}

const warte = (ms) => new Promise((r) => setTimeout(r, ms));

async function bis(beschreibung, pruefe, grenzeMs) {
  const ende = Date.now() + (grenzeMs || 10000);
  for (;;) {
    const wert = await pruefe();
    if (wert) return wert;
    if (Date.now() > ende) throw new Error("Zeit abgelaufen: " + beschreibung);
    await warte(100);
  }
}

async function main() {
  const { targetId } = await sende("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await sende("Target.attachToTarget", { targetId, flatten: true });
  const s = (m, p) => sende(m, p, sessionId);
  await s("Page.enable");
  await s("Runtime.enable");
  await s("Log.enable");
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
  await warte(200);
  if (fehler.length) throw new Error("Skriptfehler: " + fehler.join("\n"));
}

const grenze = setTimeout(() => { console.log("Zeit abgelaufen"); browser.kill("SIGKILL"); process.exit(2); }, 60000);
// Closes the browser the orderly way, so that its helper processes end too, then removes the profile.
function ende(code) {
  clearTimeout(grenze);
  const hart = setTimeout(() => browser.kill("SIGKILL"), 5000);
  browser.on("exit", () => {
    clearTimeout(hart);
    if (!process.env.BRISORA_CHROMIUM_PROFIL) {
      try {
        fs.rmSync(profil, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
      } catch (e) {
        console.log("Profil nicht entfernt: " + e.message);
      }
    }
    process.exit(code);
  });
  sende("Browser.close").catch(() => browser.kill("SIGKILL"));
}
main().then(() => {
  console.log("ok");
  ende(0);
}, (e) => {
  console.log("FEHLER: " + e.message);
  ende(1);
});
