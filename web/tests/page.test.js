// The page as an ad network takes it: one file, opened from disk, within the network's limit.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const b = require("./browser.js");

const PAGE = path.join(b.BUILD, "carryon.html");
const LIMIT_BYTES = 1024 * 1024;

test("the page fits in 1 MB and opens from disk to its first frame, with nothing to complain about", async () => {
  const bytes = fs.statSync(PAGE).size;
  assert.ok(bytes <= LIMIT_BYTES, `carryon.html is ${bytes} bytes, over ${LIMIT_BYTES}`);
  const browser = await b.launch();
  try {
    const { page, problems } = await b.openPhone(browser);
    await page.goto(pathToFileURL(PAGE).href);
    await b.firstFrame(page);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});
