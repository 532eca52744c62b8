// Steering with a finger: on the run scene (opened with ?scene=Run), a touch drag to the right
// and back moves the runner across the road and back, as it does in the native game.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const b = require("./browser.js");

const MENU = 3; // EAppState::MainMenuEntered
const PLAYING = 8; // EAppState::WaitLevelFinish
const METRES_PER_PIXEL = 7 / 500; // a 500-pixel drag crosses the 7 m road

const shared = b.sharedBrowser(before, after);

// A finger dragged from `from` by `dx` CSS pixels in `steps` moves, one game frame apart.
async function drag(page, place, from, dx, steps) {
  await place([{ id: 1, ...from }]);
  for (let i = 1; i <= steps; i++) {
    await place([{ id: 1, x: from.x + (dx * i) / steps, y: from.y }]);
    await b.afterFrames(page, 1);
  }
}

test("a touch drag steers the runner across the road and back", async () => {
  // One canvas pixel per CSS pixel keeps the software renderer quick enough to steer.
  const { context, page, problems } = await b.openPhone(shared.browser, { deviceScaleFactor: 1 });
  try {
    await page.goto(`${shared.url}carryon-test.html?scene=Run`);
    await b.firstFrame(page);
    await b.waitForState(page, (s) => s.appState === MENU, { what: "the menu" });
    await b.tap(page);
    const start = await b.waitForState(page, (s) => s.appState === PLAYING && s.runner, { what: "the run" });
    const place = await b.touchscreen(page);

    await drag(page, place, { x: 195, y: 600 }, 150, 10);
    const right = (await b.afterFrames(page, 20)).runner;
    assert.ok(Math.abs(right.command - 150 * METRES_PER_PIXEL) < 0.05, `command ${right.command}`);
    // Its offset from the track's centre follows the command, wherever along the curve it is.
    assert.ok(Math.abs(right.offset - right.command) < 0.3, `offset ${right.offset}`);

    // Lifting and dragging back from where the finger lands: the drag is relative.
    await place([]);
    await drag(page, place, { x: 300, y: 600 }, -150, 10);
    await place([]);
    const back = (await b.afterFrames(page, 20)).runner;
    assert.ok(Math.abs(back.command) < 0.05, `command ${back.command}`);
    assert.ok(Math.abs(back.offset) < 0.3, `the runner came back: offset ${back.offset}`);
    assert.ok(back.z > start.runner.z + 5, "it ran on meanwhile");
    // The page's error stream carries the game's log; its info lines are not problems.
    assert.deepEqual(problems.filter((line) => !line.startsWith("[info]")), []);
  } finally {
    await context.close();
  }
});
