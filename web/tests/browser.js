// What the browser tests share: a static server for build-web/ on the loopback, Debian's
// Chromium headless (never a browser of playwright's own) as a 390 x 844 touch phone, and the
// game's state read through the test page's hook.
"use strict";
const http = require("node:http");
const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");

const BUILD = path.resolve(__dirname, "..", "..", process.env.CARRYON_WEB_BUILD || "build-web");
const CHROMIUM = process.env.CARRYON_CHROMIUM || "/usr/bin/chromium";
const PHONE = { width: 390, height: 844 };

// Serves the build folder's files; nothing else.
function serve() {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, "http://127.0.0.1").pathname) || "carryon-test.html";
    if (name === "favicon.ico") {
      response.writeHead(204).end();
      return;
    }
    const file = path.join(BUILD, name);
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "content-type": "text/html; charset=utf-8" }).end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

async function launch() {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    // WebGL2 in software: there is no GPU here.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"],
  });
}

// A phone-shaped page that records what the console says.
async function openPhone(browser, { deviceScaleFactor = 2 } = {}) {
  const context = await browser.newContext({
    viewport: PHONE,
    deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(String(error)));
  return { context, page, problems };
}

// The game's state: { appState, levelText, coins, frame, pointer: { x, y, held }, buttons:
// { next, multiply, restart } }, places in CSS pixels of the viewport (a button: { x, y, width,
// height }, null while it is not shown).
async function gameState(page) {
  return page.evaluate(() => JSON.parse(Module.ccall("carryon_test_state", "string", [], [])));
}

async function waitForState(page, accept, { timeout = 120000, what = "the state" } = {}) {
  const until = Date.now() + timeout;
  let state;
  for (;;) {
    state = await gameState(page).catch(() => null);
    if (state && accept(state)) return state;
    if (Date.now() > until) throw new Error(`waited for ${what}; the game is at ${JSON.stringify(state)}`);
    await page.waitForTimeout(100);
  }
}

// A state of `results` (the result screens' app states), once the player has closed the ads that
// come before it: the level-end interstitial's close button shows after a few seconds.
async function waitForResult(page, results) {
  for (;;) {
    const state = await waitForState(page, (s) => results.includes(s.appState) || s.buttons.adClose, {
      what: "the result",
    });
    if (results.includes(state.appState)) return state;
    await tapButton(page, "adClose");
    await waitForState(page, (s) => !s.buttons.adClose, { what: "the ad to close" });
  }
}

async function firstFrame(page) {
  await page.waitForFunction(() => document.getElementById("loading").style.display === "none", null, {
    timeout: 60000,
  });
}

// The state once the game has run `count` more frames: input given before is latched by the
// first. Looked at on every animation frame, since a test that races the level's clock cannot
// wait long.
async function afterFrames(page, count = 1) {
  const { frame } = await gameState(page);
  await page.waitForFunction(
    (until) => JSON.parse(Module.ccall("carryon_test_state", "string", [], [])).frame >= until,
    frame + count,
    { polling: "raf", timeout: 10000 },
  );
  return gameState(page);
}

// A tap with the first finger at a point of the viewport.
async function tap(page, x = PHONE.width / 2, y = PHONE.height / 2) {
  await page.touchscreen.tap(x, y);
}

// A tap at the middle of a button of the game's screens (see gameState).
async function tapButton(page, name) {
  const rect = (await gameState(page)).buttons[name];
  if (!rect) throw new Error(`the ${name} button is not on screen`);
  await tap(page, rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// Several fingers at once, through the browser's own touch input. The function it gives puts
// exactly `fingers` ({ id, x, y } each) on the screen: new ids touch down, ids that are no
// longer listed lift, the others move.
async function touchscreen(page) {
  const session = await page.context().newCDPSession(page);
  let down = new Set();
  return async (fingers) => {
    const ids = new Set(fingers.map((f) => f.id));
    const type = ids.size === 0 ? "touchEnd" : [...ids].some((id) => !down.has(id)) ? "touchStart" : "touchMove";
    down = ids;
    await session.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: fingers.map(({ id, x, y }) => ({ id, x, y })),
    });
  };
}

// One server and one browser for a test file's tests: started before them and closed after
// them. Read `url` and `browser` off the returned object once the tests run.
function sharedBrowser(before, after) {
  const shared = { server: null, url: null, browser: null };
  before(async () => {
    ({ server: shared.server, url: shared.url } = await serve());
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

module.exports = {
  sharedBrowser,
  BUILD,
  PHONE,
  serve,
  launch,
  openPhone,
  gameState,
  waitForState,
  waitForResult,
  afterFrames,
  firstFrame,
  tap,
  tapButton,
  touchscreen,
};
