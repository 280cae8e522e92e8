// The browser build in a real browser: Debian's Chromium, headless, as a phone (touch, a
// high pixel ratio), against the staged page served as scripts/web --serve serves it.
//
//   node --test web/test/            (GLOWCOIL_WEB_DIR picks the staged folder, default build/web)
//
// It checks that the page draws the game, that a UI script given in the address starts a
// match by its taps, that what the game stored is there after a reload and after the browser
// is closed and opened again on the same profile (without IndexedDB: for the session only),
// and that the service worker starts the game with the server gone. The first-frame times
// are printed as figures.

import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchPhone, pixelStats } from '../browser.mjs';
import { startServer } from '../serve.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = resolve(repo, process.env.GLOWCOIL_WEB_DIR || 'build/web');
const script = (name) => readFileSync(join(repo, 'tests/scripts', name), 'utf8');

let served, server, base, profile, context, page;
// The later tests need a page that draws at all; without one they are skipped, not waited out.
let loaded = false;

/// A test of the loaded page.
function pageTest(name, timeout, body) {
  test(name, { timeout }, (t) => (loaded ? body() : t.skip('the page did not load')));
}

async function open() {
  context = await launchPhone(profile, { width: 915, height: 412 });
  page = context.pages()[0] || (await context.newPage());
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push(`page error: ${e.message}`));
}

/// The page with the text of a UI script in its address.
function address(uiScript) {
  return uiScript === undefined ? base : `${base}?script=${encodeURIComponent(uiScript)}`;
}

/// Waits for `what` in the page; on a time-out says what the page last logged.
async function waitFor(what, timeout) {
  try {
    return await (await page.waitForFunction(what, null, { timeout, polling: 100 })).jsonValue();
  } catch (e) {
    const error = await page.evaluate(() => window.glowcoilError).catch(() => undefined);
    throw new Error(`${e.message}\npage error view: ${error}\nlast console lines:\n${page.log.slice(-15).join('\n')}`);
  }
}

const firstFrame = () => waitFor(() => window.glowcoilFirstFrameMs, 45000);
const ended = () => waitFor(() => window.glowcoilResult, 60000);

/// Plays `uiScript` in a fresh load of the page and returns how the run ended.
async function play(uiScript) {
  await page.goto(address(uiScript));
  return ended();
}

async function canvasStats() {
  return pixelStats(page, await page.locator('canvas').screenshot());
}

before(async () => {
  assert.ok(existsSync(join(site, 'glowcoil.wasm')), `${site} holds no build: run scripts/web first`);
  // A copy, so a test can lay a new build over it.
  served = mkdtempSync(join(tmpdir(), 'glowcoil-site-'));
  cpSync(site, served, { recursive: true });
  server = await startServer(served, { port: 0 });
  base = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), 'glowcoil-browser-'));
  await open();
});

after(async () => {
  await context?.close();
  server?.closeAllConnections();
  server?.close();
  for (const dir of [profile, served]) if (dir) rmSync(dir, { recursive: true, force: true });
});

test('the page loads and draws the home screen', { timeout: 60000 }, async () => {
  await page.goto(base);
  const ms = await firstFrame();
  console.log(`figure: page load to first frame, first visit: ${ms.toFixed(0)} ms`);
  assert.equal(await page.locator('#loader').isVisible(), false, 'the loading view is gone');
  const stats = await canvasStats();
  assert.ok(stats.distinct > 200, `a drawn home screen has many colours, not ${stats.distinct}`);
  assert.ok(stats.offBackground > 0.1, `${(100 * stats.offBackground).toFixed(1)}% of the canvas is drawn`);
  loaded = true;
});

pageTest('the canvas fills the window at the pixel ratio and follows a turned phone', 60000, async () => {
  for (const [width, height] of [[412, 915], [915, 412]]) {
    await page.setViewportSize({ width, height });
    // The game takes the new size on its next frame.
    const fits = ([w, h]) => {
      const c = document.querySelector('canvas');
      const dpr = devicePixelRatio;
      return c.clientWidth === w && c.clientHeight === h && Math.abs(c.width - w * dpr) <= 1 &&
        Math.abs(c.height - h * dpr) <= 1;
    };
    await waitFor(`(${fits})([${width}, ${height}])`, 10000);
    const scroll = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
    assert.deepEqual(scroll, [width, height], 'nothing to scroll');
    // A frame or two at the new size before the picture.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const stats = await canvasStats();
    assert.ok(stats.distinct > 200, `${width}x${height}: ${stats.distinct} colours`);
  }
});

pageTest('a UI script in the address starts a match by its taps', 60000, async () => {
  const end = await play(script('web-match-start.gcs'));
  assert.equal(end.code, 0, `the script failed: ${end.summary}`);
  assert.match(end.summary, /commands passed/);
  const stats = await canvasStats();
  assert.ok(stats.distinct > 200, `a match in view has many colours, not ${stats.distinct}`);
  assert.ok(stats.offBackground > 0.1, `${(100 * stats.offBackground).toFixed(1)}% of the canvas is drawn`);
});

pageTest('a script that fails says so to the page', 60000, async () => {
  const end = await play('expect-visible NoSuchThingAnywhere\n');
  assert.notEqual(end.code, 0);
  assert.match(end.summary, /NoSuchThingAnywhere/);
});

pageTest('the store survives a reload and a new browser session', 90000, async () => {
  const off = script('settings-music-survives-restart/1-music-off.gcs');
  const stillOff = script('settings-music-survives-restart/2-still-off.gcs');
  const first = await play(off);
  assert.equal(first.code, 0, `setting the music off: ${first.summary}`);
  const next = await play(stillOff);
  assert.equal(next.code, 0, `the next load: ${next.summary}`);
  await page.reload();
  const reloaded = await ended();
  assert.equal(reloaded.code, 0, `after a reload: ${reloaded.summary}`);
  // The browser closed and opened again on the same profile.
  await context.close();
  await open();
  const again = await play(stillOff);
  assert.equal(again.code, 0, `after the browser was closed: ${again.summary}`);
});

pageTest('without IndexedDB the progress lasts the session, and the game says so', 90000, async () => {
  // A private window: no IndexedDB. The profile's stored progress (the music off, from the
  // test before) is out of reach, so the first start lowers the music again.
  const off = script('settings-music-survives-restart/1-music-off.gcs');
  const stillOff = script('settings-music-survives-restart/2-still-off.gcs');
  const main = page;
  page = await context.newPage();
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  try {
    const first = await play(off);
    assert.equal(first.code, 0, `setting the music off: ${first.summary}`);
    assert.ok(
      page.log.some((l) => /cannot be used; progress is kept in memory for this session only/.test(l)),
      `no word of the memory store in:\n${page.log.join('\n')}`,
    );
    const next = await play(stillOff);
    assert.notEqual(next.code, 0, 'the next load found the music off: it was kept somewhere');
    assert.match(next.summary, /MusicVol/);
  } finally {
    await page.close();
    page = main;
  }
});

pageTest('a new build takes the place of the old one in the cache', 60000, async () => {
  await page.goto(base);
  await firstFrame();
  await waitFor(() => navigator.serviceWorker.controller !== null, 30000);
  const kept = await page.evaluate(() => caches.keys());
  assert.equal(kept.length, 1, `one cache: ${kept}`);
  const worker = readFileSync(join(served, 'sw.js'), 'utf8');
  const build = /const BUILD = '([0-9a-f]+)';/.exec(worker)[1];
  assert.equal(kept[0], `glowcoil-${build}`);
  writeFileSync(join(served, 'sw.js'), worker.replace(`'${build}'`, `'${build}0'`));
  await page.reload();
  await firstFrame();
  // The browser finds the new worker on the way in; it installs and clears the old cache.
  const want = `glowcoil-${build}0`;
  let names;
  for (const until = Date.now() + 30000; Date.now() < until; await new Promise((r) => setTimeout(r, 200))) {
    names = await page.evaluate(() => caches.keys());
    if (names.join() === want) break;
  }
  assert.deepEqual(names, [want]);
});

pageTest('with the server gone the service worker starts the game', 60000, async () => {
  await page.goto(base);
  await firstFrame();
  await waitFor(() => navigator.serviceWorker.controller !== null, 30000);
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  const end = await play(script('web-match-start.gcs'));
  assert.equal(end.code, 0, `offline: ${end.summary}`);
  const ms = await page.evaluate(() => window.glowcoilFirstFrameMs);
  console.log(`figure: page load to first frame, from the service worker: ${ms.toFixed(0)} ms`);
  assert.ok((await canvasStats()).distinct > 200, 'the match is drawn offline');
});
