// The web album's effect scripts without a browser: how they read their parameters from the page
// and the logic of their frames. Run with `node --test`.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const path = require("path");

const quellen = process.env.BRISORA_RESSOURCEN || path.join(__dirname, "../../../resources");
const basis = require(path.join(quellen, "breffekte.js"));
const lake = require(path.join(quellen, "brlake.js"));
const rain = require(path.join(quellen, "brrain.js"));
const pano = require(path.join(quellen, "brpano.js"));
const bilder = require(path.join(quellen, "panorbitbilder.js"));
const spherama = require(path.join(quellen, "spherama.js"));

// A stand-in element with the given attributes.
const element = (attr) => ({ getAttribute: (n) => (n in attr ? attr[n] : null) });

// A fixed sequence in place of Math.random.
function folge(werte) {
  let i = 0;
  return () => werte[i++ % werte.length];
}

test("attribute values become whole numbers within their range or the default", () => {
  const faelle = [
    [null, 60], ["", 60], ["abc", 60], ["0", 60], ["-5", 60], ["1", 1], ["40", 40], [" 40 ", 40],
    ["200", 200], ["201", 200], ["99999999999999999999", 200], ["4.5", 60], ["1e3", 60], ["0x10", 60],
  ];
  for (const [text, erwartet] of faelle) assert.strictEqual(basis.zahl(text, 60, 1, 200), erwartet, String(text));
});

test("rounding takes halves to the even neighbour", () => {
  for (const [x, r] of [[0.5, 0], [1.5, 2], [2.5, 2], [68.18, 68], [2.49, 2], [3.5, 4]]) assert.strictEqual(basis.runde(x), r);
});

test("intervals below 15 ms run at 15 ms", () => {
  assert.strictEqual(basis.intervall(1), 15);
  assert.strictEqual(basis.intervall(60), 60);
});

test("each effect reads its parameters, falling back to the dialog's defaults", () => {
  assert.deepStrictEqual(lake.parameter(element({ "data-lakewavespeed": "40", "data-lakeheight": "70" })), { speed: 40, hoehe: 70 });
  assert.deepStrictEqual(lake.parameter(element({ "data-lakewavespeed": "\"><script>" })), { speed: 60, hoehe: 50 });
  assert.deepStrictEqual(rain.parameter(element({ "data-effekt": "snow", "data-speed": "500", "data-dichte": "7" })),
    { schnee: true, speed: 100, dichte: 7, rahmen: 0 });
  assert.deepStrictEqual(rain.parameter(element({ "data-effekt": "rain", "data-rahmen": "8" })),
    { schnee: false, speed: 30, dichte: 50, rahmen: 8 });
  assert.deepStrictEqual(pano.parameter(element({ "data-speed": "5", "data-startspeed": "x" })), { speed: 5, schritt: 10 });
});

test("rain and snow draw as many particles and as long drops as the play mode", () => {
  // The play mode's rule: density × W × H / 1000 (/ 11 for rain), halves to even, and one more.
  assert.strictEqual(rain.anzahl(50, 150, 100, false), 69);
  assert.strictEqual(rain.anzahl(50, 150, 100, true), 751);
  assert.strictEqual(rain.anzahl(40, 160, 100, true), 641);  // 4 % of the picture: flakes of one pixel
  assert.strictEqual(rain.anzahl(100, 1, 1, true), 1);
  assert.strictEqual(rain.anzahl(100, 10000, 10000, true), 100000);
  assert.strictEqual(rain.tropfenlaenge(100), 6);
  assert.strictEqual(rain.tropfenlaenge(75), 6);  // 5.5, halves to even
  assert.strictEqual(rain.tropfenlaenge(300), 10);
});

test("flakes fall and wrap to the top, drops are thrown anew, and none leaves the picture", () => {
  for (const schnee of [false, true]) {
    const zufall = folge([0.99, 0.0, 0.5, 0.7, 0.2]);
    const t = rain.verteile(50, 7, 5, zufall);
    const vorher = t.map((p) => p.y);
    rain.schritt(t, 7, 5, schnee, zufall);
    assert.ok(t.some((p, i) => p.y !== vorher[i]));
    for (let k = 0; k < 20; k++) rain.schritt(t, 7, 5, schnee, zufall);
    for (const p of t) assert.ok(p.x >= 0 && p.x < 7 && p.y >= 0 && p.y < 5, JSON.stringify(p));
  }
});

test("a framed picture's rain and snow stay inside its frame, which leaves at least a pixel", () => {
  assert.deepStrictEqual(rain.innen(150, 100, 0), { x: 0, y: 0, w: 150, h: 100 });
  assert.deepStrictEqual(rain.innen(150, 100, 8), { x: 8, y: 8, w: 134, h: 84 });
  assert.deepStrictEqual(rain.innen(150, 10, 50), { x: 4, y: 4, w: 142, h: 2 });
  assert.deepStrictEqual(rain.innen(1, 1, 3), { x: 0, y: 0, w: 1, h: 1 });
});

test("the lake mirrors rows above its water line and ripples from frame to frame", () => {
  for (const [h, linie] of [[100, 50], [100, 1], [100, 100], [2, 50], [7, 30], [300, 80]]) {
    const frames = [];
    for (let f = 0; f <= lake.FRAMES; f++) {
      const z = lake.zeilen(h, linie, f);
      assert.ok(z.wasserlinie >= 1 && z.wasserlinie < h, `${h} ${linie}`);
      assert.strictEqual(z.zeilen.length, h - z.wasserlinie);
      for (const r of z.zeilen) assert.ok(r >= 0 && r < z.wasserlinie, `${h} ${linie} ${f}: ${r}`);
      frames.push(z);
    }
    assert.deepStrictEqual(frames[0], frames[lake.FRAMES]);
    const { wasserlinie } = frames[0];
    if (wasserlinie >= 10 && h - wasserlinie >= 10) assert.notDeepStrictEqual(frames[1], frames[4]);
  }
  // At 50 % the row below the line mirrors one close to the line, the last row one near the top.
  const z = lake.zeilen(200, 50, 0);
  assert.ok(z.zeilen[0] > 90);
  assert.ok(z.zeilen[99] < 20);
});

test("the scrolling strip wraps around its width", () => {
  assert.strictEqual(pano.versatz(0, 10, 300), 10);
  assert.strictEqual(pano.versatz(295, 10, 300), 5);
  assert.strictEqual(pano.versatz(0, -10, 300), 290);
  assert.strictEqual(pano.versatz(5, 10, 0), 0);
  assert.strictEqual(pano.streifenbreite(2000, 500, 100), 400);
  assert.strictEqual(pano.streifenbreite(2000, 0, 100), 1);
});

test("hotspots are read from their text, bad pieces left out, and found by position", () => {
  const h = bilder.hotspots("10 20 50 60 3;bad;1 1 0 5 2; 70 0 90 10 20 ;5 5 6 6 21;0 0 9 9 -1;1 2 3");
  assert.deepStrictEqual(h, [{ x1: 10, y1: 20, x2: 50, y2: 60, ziel: 3 }, { x1: 70, y1: 0, x2: 90, y2: 10, ziel: 20 }]);
  const bild = { hotspots: h };
  assert.strictEqual(bilder.ziel(bild, 30, 40), 3);
  assert.strictEqual(bilder.ziel(bild, 90, 10), 20);
  assert.strictEqual(bilder.ziel(bild, 60, 40), -1);
  assert.deepStrictEqual(bilder.hotspots(null), []);
});

test("a picture entry takes its next picture only with a target in the table", () => {
  const attr = (a) => (n) => (n in a ? a[n] : null);
  const e = bilder.eintrag(attr({ "data-src": "a%20b.jpg", "data-rundum": "1", "data-xstart": "40", "data-next": "2", "data-nextzeit": "3000" }));
  assert.deepStrictEqual(e, { src: "a%20b.jpg", rundum: true, xstart: 40, ystart: 0, next: 2, nextzeit: 3000, hotspots: [] });
  const ohne = bilder.eintrag(attr({ "data-next": "21", "data-nextzeit": "3000", "data-xstart": "-4" }));
  assert.strictEqual(ohne.next, -1);
  assert.strictEqual(ohne.nextzeit, 0);
  assert.strictEqual(ohne.xstart, 0);
});

test("the panorama view wraps around or stops and turns at the picture's ends", () => {
  assert.deepStrictEqual(spherama.bewege(990, 20, 1000, 300, true), { x: 10, ende: false });
  assert.deepStrictEqual(spherama.bewege(5, -10, 1000, 300, true), { x: 995, ende: false });
  assert.deepStrictEqual(spherama.bewege(690, 20, 1000, 300, false), { x: 700, ende: true });
  assert.deepStrictEqual(spherama.bewege(5, -10, 1000, 300, false), { x: 0, ende: true });
  assert.deepStrictEqual(spherama.bewege(100, 1, 1000, 300, false), { x: 101, ende: false });
  // A picture narrower than the view stands still at 0.
  assert.deepStrictEqual(spherama.bewege(0, 1, 200, 300, false), { x: 0, ende: true });
  assert.deepStrictEqual(spherama.bewege(3, 1, 0, 300, true), { x: 0, ende: true });
  // A drag moves the picture with the pointer: 30 px to the left shows 30 px more on the right.
  assert.strictEqual(spherama.ziehe(100, 200, 170, 1000, 300, false), 130);
  assert.strictEqual(spherama.ziehe(100, 200, 200, 1000, 300, false), 100);
  assert.strictEqual(spherama.ziehe(10, 0, 50, 1000, 300, true), 960);
  assert.strictEqual(spherama.ziehe(10, 0, 50, 1000, 300, false), 0);
});
