// Screenshots of the browser build as a phone shows it: the home screen and an Endless match,
// landscape (915 x 412 CSS pixels) and portrait (412 x 915), at a phone's pixel ratio of
// 2.625 with touch, in headless Chromium, each on a fresh profile (a fresh store). The
// desktop's shots of the same views at the same pixel sizes come from scripts/screenshots,
// so the two can be laid side by side.
//
//   node web/shots.mjs SITE_DIR OUT_DIR    (SITE_DIR: the staged page, e.g. build/web)

import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchPhone } from './browser.mjs';
import { startServer } from './serve.mjs';

const [site, out, ...rest] = process.argv.slice(2);
if (!site || !out || rest.length) {
  console.error('usage: node web/shots.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
mkdirSync(out, { recursive: true });

// name, the UI script played before the picture
const VIEWS = [
  ['home', 'wait 3\n'],
  ['match', readFileSync(new URL('../tests/scripts/web-match-start.gcs', import.meta.url), 'utf8')],
  ['language', readFileSync(new URL('../tests/scripts/webtext-language-list.gcs', import.meta.url), 'utf8')],
];
const SIZES = [
  ['landscape', { width: 915, height: 412 }],
  ['portrait', { width: 412, height: 915 }],
];

const server = await startServer(site, { port: 0 });
const base = `http://127.0.0.1:${server.address().port}/`;
let failed = false;
try {
  for (const [size, viewport] of SIZES) {
    for (const [name, script] of VIEWS) {
      const profile = mkdtempSync(join(tmpdir(), 'glowcoil-shots-'));
      const context = await launchPhone(profile, viewport);
      try {
        const page = context.pages()[0] || (await context.newPage());
        await page.goto(`${base}?${new URLSearchParams({ script })}`);
        const end = await (await page.waitForFunction(() => window.glowcoilResult, null, { timeout: 60000 })).jsonValue();
        if (end.code !== 0) throw new Error(`the run ended with ${end.code}: ${end.summary}`);
        const file = join(out, `web-browser-${name}-${size}.png`);
        await page.screenshot({ path: file });
        console.log(file);
      } catch (e) {
        console.error(`shots.mjs: ${name} ${size}: ${e.message}`);
        failed = true;
      } finally {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
      }
    }
  }
} finally {
  server.close();
}
process.exit(failed ? 1 : 0);
