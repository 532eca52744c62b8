// Shrinks a built page in place: Emscripten inlines the wasm as base64, a third larger than the
// wasm itself. The wasm goes into the page gzipped instead, in the element the shell's
// Module.instantiateWasm reads (web/shell.html), and Emscripten's own copy is emptied. The page
// stays one file that opens from disk.
// The gzip is made by zopfli: the same format the browser unpacks, about 6 % smaller than
// zlib's best. Emscripten's runtime script is minified by terser, names included (Debian's
// Emscripten has no closure compiler): about 8 KB less gzipped. `Module` keeps its name, as the
// shell's script sets it, and `HEAPU8`, whose size web/report.js reads as the wasm's memory.
//   node web/pack.js build-web/carryon.html /usr/bin/zopfli
"use strict";
const childProcess = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const INLINED = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/;
const SLOT = "@CARRYON_WASM_GZIP@";
// The runtime is the page's last script, the one Emscripten puts in place of {{{ SCRIPT }}}.
const RUNTIME = /<script>((?:(?!<\/script>)[\s\S])*)<\/script>\s*<\/body>/;

function loadTerser() {
  try {
    return require("terser");
  } catch {
    throw new Error("terser is missing: run `npm ci` in web/ (tools/web and tools/test do)");
  }
}

async function minifyRuntime(html) {
  const runtime = RUNTIME.exec(html);
  if (!runtime) throw new Error("no runtime script before </body> (see web/shell.html)");
  const result = await loadTerser().minify(runtime[1], {
    toplevel: true,
    compress: { passes: 2 },
    mangle: { reserved: ["Module", "HEAPU8"] },
  });
  const script = `<script>${result.code}</script>\n</body>`;
  return html.slice(0, runtime.index) + script + html.slice(runtime.index + runtime[0].length);
}

// zopfli reads files only: the wasm goes through a temporary folder.
function gzip(bytes, zopfli) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "carryon-pack-"));
  try {
    const wasm = path.join(folder, "page.wasm");
    fs.writeFileSync(wasm, bytes);
    const run = childProcess.spawnSync(zopfli, ["--gzip", "-c", wasm], { maxBuffer: 64 << 20 });
    if (run.error) throw new Error(`cannot run ${zopfli}: ${run.error.message}`);
    if (run.status !== 0) throw new Error(`${zopfli} failed: ${run.stderr.toString().trim()}`);
    return run.stdout;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function pack(html, zopfli) {
  const inlined = INLINED.exec(html);
  if (!inlined) throw new Error("no inlined wasm in the page (is it linked with -sSINGLE_FILE=1?)");
  if (!html.includes(SLOT)) throw new Error(`no ${SLOT} in the page (see web/shell.html)`);
  const wasm = Buffer.from(inlined[1], "base64");
  const packed = gzip(wasm, zopfli).toString("base64");
  const emptied = html.replace(inlined[0], "data:application/octet-stream;base64,");
  return (await minifyRuntime(emptied)).replace(SLOT, () => packed);
}

const [file, zopfli] = process.argv.slice(2);
if (!file || !zopfli) {
  console.error("usage: node web/pack.js PAGE.html ZOPFLI");
  process.exit(2);
}
pack(fs.readFileSync(file, "latin1"), zopfli)
  .then((page) => fs.writeFileSync(file, page, "latin1"))
  .catch((error) => {
    console.error(`web/pack.js: ${file}: ${error.message}`);
    process.exit(1);
  });
