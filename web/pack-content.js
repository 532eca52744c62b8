// Copies the content folder for the page with its JSON files written compactly: comments and
// layout are for the people who edit them, not for the browser, and the page has a size budget.
// Only what lies between tokens goes; every token stays as written, so the game reads the same
// values (and finds the same faults) as from the source files.
//   node web/pack-content.js content build-web/content
"use strict";
const fs = require("node:fs");
const path = require("node:path");

// Drops // and /* */ comments and white space outside strings.
function compact(text) {
  let out = "";
  for (let i = 0; i < text.length; ) {
    const c = text[i];
    if (c === '"') {
      let j = i + 1;
      while (j < text.length && text[j] !== '"') j += text[j] === "\\" ? 2 : 1;
      out += text.slice(i, j + 1);
      i = j + 1;
    } else if (c === "/" && text[i + 1] === "/") {
      while (i < text.length && text[i] !== "\n") i++;
    } else if (c === "/" && text[i + 1] === "*") {
      const end = text.indexOf("*/", i + 2);
      i = end < 0 ? text.length : end + 2;
    } else {
      if (!" \t\r\n".includes(c)) out += c;
      i++;
    }
  }
  return out;
}

function copy(from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const source = path.join(from, entry.name);
    const target = path.join(to, entry.name);
    if (entry.isDirectory()) copy(source, target);
    else if (entry.name.endsWith(".json")) fs.writeFileSync(target, compact(fs.readFileSync(source, "utf8")));
    else fs.copyFileSync(source, target);
  }
}

const [from, to] = process.argv.slice(2);
if (!from || !to) {
  console.error("usage: node web/pack-content.js CONTENT_DIR OUT_DIR");
  process.exit(2);
}
try {
  fs.rmSync(to, { recursive: true, force: true });
  copy(from, to);
} catch (error) {
  console.error(`web/pack-content.js: ${error.message}`);
  process.exit(1);
}
