// Shrinks a built page in place: Emscripten inlines the wasm as base64, a third larger than the
// wasm itself. The wasm goes into the page gzipped instead, in the element the shell's
// Module.instantiateWasm reads (web/shell.html), and Emscripten's own copy is emptied. The page
// stays one file that opens from disk.
//   node web/pack.js build-web/carryon.html
"use strict";
const fs = require("node:fs");
const zlib = require("node:zlib");

const INLINED = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/;
const SLOT = "@CARRYON_WASM_GZIP@";

function pack(html) {
  const inlined = INLINED.exec(html);
  if (!inlined) throw new Error("no inlined wasm in the page (is it linked with -sSINGLE_FILE=1?)");
  if (!html.includes(SLOT)) throw new Error(`no ${SLOT} in the page (see web/shell.html)`);
  const wasm = Buffer.from(inlined[1], "base64");
  const packed = zlib.gzipSync(wasm, { level: 9 }).toString("base64");
  return html.replace(inlined[0], "data:application/octet-stream;base64,").replace(SLOT, () => packed);
}

const file = process.argv[2];
if (!file) {
  console.error("usage: node web/pack.js PAGE.html");
  process.exit(2);
}
try {
  fs.writeFileSync(file, pack(fs.readFileSync(file, "latin1")), "latin1");
} catch (error) {
  console.error(`web/pack.js: ${file}: ${error.message}`);
  process.exit(1);
}
