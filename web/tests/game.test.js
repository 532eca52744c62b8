// The page played as a player would on a phone: taps, levels, saves across reloads, and a
// browser whose storage is full.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const b = require("./browser.js");

const MENU = 3; // EAppState::MainMenuEntered
const PLAYING = 8; // EAppState::WaitLevelFinish
const RESULT = [18, 19, 22]; // the result screen waiting for the player
// The result screen's NEXT button, in CSS pixels of the 390 x 844 viewport.
const NEXT_BUTTON = { x: 195, y: 685 };

let server;
let url;
let browser;

before(async () => {
  ({ server, url } = await b.serve());
  browser = await b.launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function playToResult(page) {
  await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu" });
  await b.tap(page);
  const playing = await b.waitForState(page, (s) => s.appState === PLAYING, { what: "a level" });
  const result = await b.waitForState(page, (s) => RESULT.includes(s.appState), { what: "the result" });
  return { playing, result };
}

test("a tap starts the level, which ends on its result; NEXT loads the next one; a reload keeps the progress", async () => {
  const { context, page, problems } = await b.openPhone(browser);
  await page.goto(url);
  await b.firstFrame(page);
  const { playing, result } = await playToResult(page);
  assert.equal(playing.levelText, "LV. 1");
  assert.ok(result.coins > 0, `coins after the level: ${result.coins}`);

  // The result screen waits a moment before its buttons take taps.
  await page.waitForTimeout(1500);
  await b.tap(page, NEXT_BUTTON.x, NEXT_BUTTON.y);
  await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu of the next level" });
  await b.tap(page);
  const next = await b.waitForState(page, (s) => s.appState === PLAYING, { what: "the next level" });
  assert.equal(next.levelText, "LV. 2");

  await page.reload();
  await b.firstFrame(page);
  await b.tap(page);
  const reloaded = await b.waitForState(page, (s) => s.appState === PLAYING, { what: "a level after the reload" });
  assert.equal(reloaded.levelText, "LV. 2");
  assert.equal(reloaded.coins, result.coins);
  assert.ok(await page.evaluate(() => localStorage.getItem("carryon:prefs") !== null));
  assert.deepEqual(problems, [], "the console stayed quiet");
  await context.close();
});

test("a full localStorage leaves the game playing", async () => {
  const { context, page, problems } = await b.openPhone(browser);
  await page.addInitScript(() => {
    Storage.prototype.setItem = function () {
      throw new DOMException("the quota has been exceeded", "QuotaExceededError");
    };
  });
  await page.goto(url);
  await b.firstFrame(page);
  const { result } = await playToResult(page);
  assert.ok(result.coins > 0);
  const quota = problems.filter((line) => line.includes("QuotaExceededError"));
  assert.equal(quota.length, 1, `reported once: ${JSON.stringify(problems)}`);
  await context.close();
});
