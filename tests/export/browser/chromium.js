// Headless Chromium for the browser checks of the web album, over --remote-debugging-pipe (file
// descriptors 3 and 4), so it needs nothing but node and chromium. Collects every script error
// (exceptions, console errors, error log entries) and ends the browser the orderly way.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

// Starts the browser; `grenzeMs` ends the whole check with exit code 2.
function starte(grenzeMs) {
  // The profile: in the caller's folder when given (the caller removes it), else a fresh one.
  const profil = process.env.BRISORA_CHROMIUM_PROFIL || fs.mkdtempSync(path.join(os.tmpdir(), "brisora-chromium-"));
  const browser = spawn(process.env.CHROMIUM || "chromium",
    ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
     "--disable-component-update", "--disable-sync", "--remote-debugging-pipe", "--user-data-dir=" + profil,
     "--window-size=900,600", "about:blank"],
    { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });

  let naechsteId = 1;
  const offen = new Map();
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

  // A new tab with page, runtime and log events on; `s(method, params)` talks to it.
  async function tab() {
    const { targetId } = await sende("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await sende("Target.attachToTarget", { targetId, flatten: true });
    const s = (m, p) => sende(m, p, sessionId);
    await s("Page.enable");
    await s("Runtime.enable");
    await s("Log.enable");
    return s;
  }

  const grenze = setTimeout(() => { console.log("Zeit abgelaufen"); browser.kill("SIGKILL"); process.exit(2); }, grenzeMs);

  // Closes the browser so that its helper processes end too, removes the profile, and exits.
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

  // Runs main(), then reports "ok" or the failure with any script errors, and exits.
  function lauf(main) {
    main().then(() => {
      if (fehler.length) throw new Error("Skriptfehler: " + fehler.join("\n"));
    }).then(() => {
      console.log("ok");
      ende(0);
    }, (e) => {
      console.log("FEHLER: " + e.message);
      ende(1);
    });
  }

  return { sende, tab, fehler, lauf };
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

module.exports = { starte, warte, bis };
