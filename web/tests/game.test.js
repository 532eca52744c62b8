// The page played as a player would on a phone: taps, levels, saves across reloads, the
// phone's vibration, a second finger, a browser whose storage is full, and the settings panel.
"use strict";
const { test, describe, before, after } = require("node:test");
const assert = require("node:assert/strict");
const b = require("./browser.js");

const MENU = 3; // EAppState::MainMenuEntered
const PLAYING = 8; // EAppState::WaitLevelFinish
const RESULT = [18, 19, 22]; // the result screen waiting for the player
const SUCCESS_PATTERN = [15, 60, 15]; // what a won level vibrates

const shared = b.sharedBrowser(before, after);

// Stands in for the phone's vibration: what the page asks for goes to window.vibrations.
async function recordVibrations(page) {
  await page.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => {
      window.vibrations.push(Array.isArray(pattern) ? [...pattern] : pattern);
      return true;
    };
  });
}

async function vibrations(page) {
  return page.evaluate(() => window.vibrations);
}

// Preferences as the game stores them in localStorage, before the page loads: a later launch
// (the first one would set its defaults) with `values` (ints by key).
async function storePrefs(page, values) {
  const stored = { IsInit: { type: "int", value: 1 } };
  for (const [key, value] of Object.entries(values)) stored[key] = { type: "int", value };
  const text = JSON.stringify({ format: "carryon-prefs", version: 1, values: stored });
  await page.addInitScript((prefs) => localStorage.setItem("carryon:prefs", prefs), text);
}

async function playToResult(page) {
  await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu" });
  await b.tap(page);
  const playing = await b.waitForState(page, (s) => s.appState === PLAYING, { what: "a level" });
  const result = await b.waitForResult(page, RESULT);
  return { playing, result };
}

test("a tap starts the level, which ends on its result with a vibration; NEXT loads the next one; a reload keeps the progress", async () => {
  const { context, page, problems } = await b.openPhone(shared.browser);
  await recordVibrations(page);
  await page.goto(shared.url);
  await b.firstFrame(page);
  const { playing, result } = await playToResult(page);
  assert.equal(playing.levelText, "LV. 1");
  assert.equal(playing.buttons.next, null, "no NEXT button during play");
  assert.ok(result.coins > 0, `coins after the level: ${result.coins}`);
  // Packed items and crashes buzz on the way; the level ends on the success pattern, once.
  const buzzes = await vibrations(page);
  const success = JSON.stringify(SUCCESS_PATTERN);
  assert.deepEqual(buzzes.at(-1), SUCCESS_PATTERN);
  assert.equal(buzzes.filter((pattern) => JSON.stringify(pattern) === success).length, 1);

  // The result screen waits a moment before its buttons take taps.
  await page.waitForTimeout(1500);
  await b.tapButton(page, "next");
  await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu of the next level" });
  await b.tap(page);
  const next = await b.waitForState(page, (s) => s.appState === PLAYING, { what: "the next level" });
  assert.equal(next.levelText, "LV. 2");

  await page.reload();
  await b.firstFrame(page);
  // The loading screen takes no taps: the menu does.
  await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu after the reload" });
  await b.tap(page);
  const reloaded = await b.waitForState(page, (s) => s.appState === PLAYING, { what: "a level after the reload" });
  assert.equal(reloaded.levelText, "LV. 2");
  assert.equal(reloaded.coins, result.coins);
  assert.ok(await page.evaluate(() => localStorage.getItem("carryon:prefs") !== null));
  assert.deepEqual(problems, [], "the console stayed quiet");
  await context.close();
});

// A later visit: the player had switched vibration off, and the browser's storage has filled
// up since. One page load and one level serve every check; the level is short, so the page is
// drawn at one pixel per CSS pixel for the software renderer to keep up with its clock.
describe("a returning player with vibration switched off and a full localStorage", () => {
  let context;
  let page;
  let problems;

  before(async () => {
    ({ context, page, problems } = await b.openPhone(shared.browser, { deviceScaleFactor: 1 }));
    await recordVibrations(page);
    await storePrefs(page, { VibrationOff: 1 });
    await page.addInitScript(() => {
      Storage.prototype.setItem = function () {
        throw new DOMException("the quota has been exceeded", "QuotaExceededError");
      };
    });
    await page.goto(shared.url);
    await b.firstFrame(page);
    await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu" });
    await b.tap(page);
    await b.waitForState(page, (s) => s.appState === PLAYING, { what: "a level" });
  });

  after(async () => {
    await context?.close();
  });

  test("a second finger is ignored: the game follows the first one only", async () => {
    const place = await b.touchscreen(page);
    const first = { id: 1, x: 120, y: 500 };
    const second = { id: 2, x: 300, y: 300 };
    const seen = async (what) => {
      const state = await b.afterFrames(page);
      assert.equal(state.appState, PLAYING, `still playing ${what} (the level ended too soon to tell)`);
      return state.pointer;
    };
    const at = (finger, held = true) => ({ x: finger.x, y: finger.y, held });

    await place([first]);
    assert.deepEqual(await seen("with the first finger down"), at(first));
    await place([first, second]);
    assert.deepEqual(await seen("with a second finger down"), at(first));
    await place([first, { ...second, x: 320, y: 200 }]);
    assert.deepEqual(await seen("with the second finger moved"), at(first));
    await place([first]);
    assert.deepEqual(await seen("with the second finger lifted"), at(first));
    const moved = { ...first, x: 160, y: 540 };
    await place([moved]);
    assert.deepEqual(await seen("with the first finger moved"), at(moved));
    await place([]);
    assert.deepEqual(await seen("with the first finger lifted"), at(moved, false));
  });

  test("the level plays on to its result, without a vibration; the full storage is reported once", async () => {
    const result = await b.waitForResult(page, RESULT);
    assert.ok(result.coins > 0);
    assert.deepEqual(await vibrations(page), []);
    const quota = problems.filter((line) => line.includes("QuotaExceededError"));
    assert.equal(quota.length, 1, `reported once: ${JSON.stringify(problems)}`);
  });
});

// The game's screens by touch: the menu's settings button opens the settings panel, whose rows
// switch sound and vibration and whose close button shuts it without starting the level; the
// choices outlast a reload; the play badge starts the level and the win panel's "Win 3X" takes
// the next one.
async function settingsShow(page, accept, what) {
  return b.waitForState(page, (s) => s.settings !== null && accept(s.settings), { what });
}

test("the settings panel takes touches and its choices survive a reload; play and Win 3X take touches", async () => {
  const { context, page, problems } = await b.openPhone(shared.browser, { deviceScaleFactor: 1 });
  await page.goto(shared.url);
  await b.firstFrame(page);
  await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu" });

  await b.tapButton(page, "settings");
  await settingsShow(page, (s) => s.open, "the settings panel open");
  await b.tapButton(page, "sound");
  const muted = await settingsShow(page, (s) => !s.sound, "sound switched off");
  assert.equal(muted.settings.soundText, "Sound Off");
  assert.equal(muted.settings.audioPaused, true);
  await b.tapButton(page, "vibration");
  const still = await settingsShow(page, (s) => !s.vibration, "vibration switched off");
  assert.equal(still.settings.vibrationText, "Vibrations Off");
  await b.tapButton(page, "settingsClose");
  const closed = await settingsShow(page, (s) => !s.open, "the settings panel closed");
  assert.equal(closed.appState, MENU, "the panel's taps did not start the level");

  await page.reload();
  await b.firstFrame(page);
  const back = await b.waitForState(page, (s) => s.appState === MENU && s.settings !== null, { what: "the menu after the reload" });
  assert.deepEqual(
    { sound: back.settings.sound, vibration: back.settings.vibration, ads: back.settings.ads },
    { sound: false, vibration: false, ads: true },
  );
  assert.equal(back.settings.soundText, "Sound Off");
  assert.equal(back.settings.audioPaused, true, "the game starts muted");

  await b.tapButton(page, "play");
  await b.waitForState(page, (s) => s.appState === PLAYING, { what: "a level" });
  const result = await b.waitForResult(page, RESULT);
  assert.ok(result.buttons.multiply, "the Win 3X button is on screen");
  // The result screen waits a moment before its buttons take taps.
  await page.waitForTimeout(1500);
  const landed = await b.gameState(page);
  await b.tapButton(page, "multiply");
  // The simulated network plays its rewarded video (15 s) to the end, and the first level's
  // coins, the whole total so far, come three times.
  const next = await b.waitForState(page, (s) => s.appState === MENU && s.levelText === "LV. 2", { what: "the next level's menu" });
  assert.ok(landed.coins > 0);
  assert.equal(next.coins, 3 * landed.coins);
  assert.deepEqual(problems, [], "the console stayed quiet");
  await context.close();
});
