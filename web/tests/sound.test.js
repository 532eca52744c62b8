// The page's sound: a browser that lets audio start only with the player's first touch (as
// phones do) gets it running at the menu's tap, and the level plays the game's sounds; with sound
// switched off the audio stays silent while the game plays on.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const b = require("./browser.js");

const MENU = 3; // EAppState::MainMenuEntered
const RESULT = [18, 19, 22]; // the result screen waiting for the player

const shared = b.sharedBrowser(before, after);

// Web Audio as a phone's browser has it: a new context is suspended and resumes only once the
// page has been touched. What it plays goes to window.sounds (the clip lengths, in seconds).
async function phoneAudio(page) {
  await page.addInitScript(() => {
    window.sounds = [];
    window.audioContexts = [];
    let touched = false;
    window.addEventListener("pointerdown", () => (touched = true), true);
    const Original = window.AudioContext;
    window.AudioContext = function () {
      const context = new Original();
      context.suspend();
      const resume = context.resume.bind(context);
      context.resume = () => (touched ? resume() : Promise.resolve());
      window.audioContexts.push(context);
      return context;
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.sounds.push(this.buffer ? Math.round(this.buffer.duration * 1000) / 1000 : 0);
      return start.apply(this, args);
    };
  });
}

async function audio(page) {
  return page.evaluate(() => ({
    contexts: window.audioContexts.length,
    state: window.audioContexts[0]?.state,
    sounds: window.sounds.length,
    gain: window.Module.carryonAudio?.master.gain.value,
  }));
}

async function playToResult(page) {
  await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu" });
  const atMenu = await audio(page);
  await b.tap(page);
  await page.waitForTimeout(300);
  const afterTap = await audio(page);
  await b.waitForResult(page, RESULT);
  return { atMenu, afterTap, atResult: await audio(page) };
}

test("audio waits for the first touch, then the level plays its sounds", async () => {
  const { context, page, problems } = await b.openPhone(shared.browser);
  await phoneAudio(page);
  await page.goto(shared.url);
  await b.firstFrame(page);
  const { atMenu, afterTap, atResult } = await playToResult(page);
  assert.equal(atMenu.contexts, 1, "one audio context, no OpenAL emulation beside it");
  assert.equal(atMenu.state, "suspended", "no sound before the player touches the page");
  assert.equal(afterTap.state, "running");
  assert.ok(afterTap.sounds >= 1, "the tap clicks");
  assert.ok(atResult.sounds > afterTap.sounds, `sounds of the level: ${atResult.sounds}`);
  assert.deepEqual(problems.filter((p) => /audio/i.test(p)), []);
  await context.close();
});

test("with sound switched off the audio stays silent through the level", async () => {
  const { context, page } = await b.openPhone(shared.browser);
  await phoneAudio(page);
  const prefs = { IsInit: { type: "int", value: 1 }, SoundFx: { type: "int", value: 0 } };
  const text = JSON.stringify({ format: "carryon-prefs", version: 1, values: prefs });
  await page.addInitScript((stored) => localStorage.setItem("carryon:prefs", stored), text);
  await page.goto(shared.url);
  await b.firstFrame(page);
  const { atResult } = await playToResult(page);
  // Chromium may resume a context on its own when a sound starts after a touch: the page mutes it
  // too.
  assert.ok(atResult.state === "suspended" || atResult.gain === 0, JSON.stringify(atResult));
  assert.ok(atResult.sounds > 0, "the game plays on, held silent");
  await context.close();
});
