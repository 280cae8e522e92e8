// Lays the page beside the WebAssembly build in the served folder: index.html, the manifest,
// the icons (painted by the game's own icon tool, a native program) and the service worker,
// whose cache name is a hash of everything it keeps, so each build gets a cache of its own.
//
//   node web/stage.mjs OUT_DIR ICON_TOOL
//
// OUT_DIR must already hold glowcoil.js, glowcoil.wasm and glowcoil.data.

import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

function die(why) {
  console.error(`stage.mjs: ${why}`);
  process.exit(1);
}

const [out, iconTool, ...rest] = process.argv.slice(2);
if (!out || !iconTool || rest.length) die('usage: node web/stage.mjs OUT_DIR ICON_TOOL');

for (const f of ['index.html', 'manifest.webmanifest']) copyFileSync(join(here, f), join(out, f));
mkdirSync(join(out, 'icons'), { recursive: true });
try {
  execFileSync(iconTool, [join(out, 'icons'), '192', '512'], { stdio: 'inherit' });
} catch (e) {
  die(`the icon tool ${iconTool} failed: ${e.message}`);
}

// The files the worker keeps are the ones its own list names; a missing one would make its
// installation fail in the browser, so it fails here instead.
const worker = readFileSync(join(here, 'sw.js'), 'utf8');
const list = /const FILES = \[([^\]]*)\]/.exec(worker);
if (!list || !worker.includes("'@BUILD@'")) die('sw.js has no FILES list or no @BUILD@ mark');
const files = [...list[1].matchAll(/'([^']+)'/g)].map((m) => m[1]);
const hash = createHash('sha256').update(worker);
for (const f of files) {
  const path = join(out, f);
  if (!existsSync(path)) die(`${path} is missing: the service worker keeps it`);
  hash.update(f).update('\0').update(readFileSync(path));
}
const build = hash.digest('hex').slice(0, 16);
writeFileSync(join(out, 'sw.js'), worker.replace("'@BUILD@'", `'${build}'`));
console.log(`stage.mjs: ${out} staged, build ${build}`);
