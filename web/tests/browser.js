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

// The game's state: { appState, levelText, coins }.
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

async function firstFrame(page) {
  await page.waitForFunction(() => document.getElementById("loading").style.display === "none", null, {
    timeout: 60000,
  });
}

// A tap with the first finger at a point of the viewport.
async function tap(page, x = PHONE.width / 2, y = PHONE.height / 2) {
  await page.touchscreen.tap(x, y);
}

module.exports = { BUILD, PHONE, serve, launch, openPhone, gameState, waitForState, firstFrame, tap };
