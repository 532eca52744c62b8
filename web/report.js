// tools/web --report: what the page weighs and how it runs, against its budgets.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const b = require("./tests/browser.js");

const KB = 1024;
const BUDGET = { bytes: 1024 * KB, gzipped: 400 * KB, firstFrameMs: 1000 };

function sizes() {
  const page = fs.readFileSync(path.join(b.BUILD, "carryon.html"));
  const text = page.toString("latin1");
  // The wasm (with the content and the font atlas in its data) is in the page gzipped and in
  // base64 (web/pack.js); the script and the shell are the rest.
  const packed = /id="carryon-wasm">([A-Za-z0-9+/=]*)</.exec(text);
  const wasmBase64 = packed ? packed[1].length : 0;
  const wasmBytes = packed ? zlib.gunzipSync(Buffer.from(packed[1], "base64")).length : 0;
  return { bytes: page.length, gzipped: zlib.gzipSync(page, { level: 9 }).length, wasmBytes, wasmBase64 };
}

async function firstFrameMs(browser, url) {
  const times = [];
  for (let run = 0; run < 3; ++run) {
    const { context, page } = await b.openPhone(browser);
    const started = Date.now();
    await page.goto(url);
    await b.firstFrame(page);
    times.push(Date.now() - started);
    await context.close();
  }
  return times.sort((x, y) => x - y)[1];
}

// Ten levels through their result screens; the wasm memory before and after.
async function memoryOverTenLevels(browser, url) {
  const { context, page } = await b.openPhone(browser);
  await page.goto(url);
  await b.firstFrame(page);
  const memory = () => page.evaluate(() => HEAPU8.length);
  const first = await memory();
  for (let level = 0; level < 10; ++level) {
    await b.waitForState(page, (s) => s.appState === 3, { what: "the menu" });
    await b.tap(page);
    await b.waitForResult(page, [18, 19, 22]);
    // NEXT takes taps only once the result has shown a moment, by the game's clock, which a
    // loaded machine's software renderer slows: tapped again until the next menu comes.
    for (let tries = 0; (await b.gameState(page)).appState !== 3; ++tries) {
      if (tries === 20) throw new Error(`NEXT of level ${level + 1} took no tap`);
      await page.waitForTimeout(1500);
      const state = await b.gameState(page);
      if (state.buttons.next) await b.tapButton(page, "next");
    }
  }
  const last = await memory();
  await context.close();
  return { first, last };
}

function line(what, value, budget, unit) {
  const ok = budget === undefined || value <= budget;
  const limit = budget === undefined ? "" : ` (budget ${budget}${unit})`;
  console.log(`${ok ? "ok  " : "OVER"}  ${what}: ${value}${unit}${limit}`);
  return ok;
}

(async () => {
  const size = sizes();
  let ok = true;
  ok = line("page", Math.round(size.bytes / KB), BUDGET.bytes / KB, " KB") && ok;
  ok = line("page gzipped", Math.round(size.gzipped / KB), BUDGET.gzipped / KB, " KB") && ok;
  line("  of which wasm (gzipped, as base64)", Math.round(size.wasmBase64 / KB), undefined, " KB");
  line("  wasm itself", Math.round(size.wasmBytes / KB), undefined, " KB");
  line("  script and shell", Math.round((size.bytes - size.wasmBase64) / KB), undefined, " KB");
  const { server, url } = await b.serve();
  const browser = await b.launch();
  try {
    ok = line("navigation to the first frame (median of 3)", await firstFrameMs(browser, url),
              BUDGET.firstFrameMs, " ms") && ok;
    const { first, last } = await memoryOverTenLevels(browser, url);
    ok = line("wasm memory growth over ten levels", (last - first) / KB, 0, " KB") && ok;
    line("  wasm memory", first / KB / KB, undefined, " MB");
  } finally {
    await browser.close();
    server.close();
  }
  console.log(ok ? "every budget holds" : "a budget is over");
  process.exitCode = ok ? 0 : 1;
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
