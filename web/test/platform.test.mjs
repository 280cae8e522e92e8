// The browser platform in a real browser (Debian's Chromium, headless, as a phone): what the
// game does with the page around it. Fingers keep their own pointers (the first steers, the
// second sprints), the browser's back reaches the game as its back key, a
// match holds the screen wake lock and leaving it or the end of the run lets go, and a lost
// WebGL context comes back with every texture made again, and a text field raises the
// phone's keyboard and takes what it types.
//
//   node --test web/test/            (GLOWCOIL_WEB_DIR picks the staged folder, default build/web)

import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchPhone, pixelStats } from '../browser.mjs';
import { startServer } from '../serve.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = resolve(repo, process.env.GLOWCOIL_WEB_DIR || 'build/web');

let server, base, profile, context, page;

/// Waits for `what` in the page; on a time-out says what the page last logged.
async function waitFor(what, arg, timeout) {
  try {
    return await (await page.waitForFunction(what, arg, { timeout, polling: 100 })).jsonValue();
  } catch (e) {
    throw new Error(`${e.message}\nlast console lines:\n${page.log.slice(-15).join('\n')}`);
  }
}

async function canvasStats() {
  return pixelStats(page, await page.locator('canvas').screenshot());
}

before(async () => {
  assert.ok(existsSync(join(site, 'glowcoil.wasm')), `${site} holds no build: run scripts/web first`);
  server = await startServer(site, { port: 0 });
  base = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), 'glowcoil-platform-'));
  context = await launchPhone(profile, { width: 915, height: 412 });
  // Headless Chromium grants no wake lock; a stand-in records what the game asks of it.
  await context.addInitScript(() => {
    window.wakeLog = [];
    const wakeLock = {
      request(type) {
        window.wakeLog.push(`request ${type}`);
        const lock = new EventTarget();
        lock.release = () => {
          window.wakeLog.push('release');
          return Promise.resolve();
        };
        return Promise.resolve(lock);
      },
    };
    Object.defineProperty(navigator, 'wakeLock', { value: wakeLock, configurable: true });
  });
  page = context.pages()[0] || (await context.newPage());
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push(`page error: ${e.message}`));
});

after(async () => {
  await context?.close();
  server?.closeAllConnections();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

test('the browser back is the back key, and a match holds the wake lock until it is left', { timeout: 90000 }, async () => {
  const start = readFileSync(join(repo, 'tests/scripts/web-match-start.gcs'), 'utf8');
  // The exit question opens only on the back key, which this test gives as the browser's back.
  const script = `${start}\nwait-for ExitAsk 30\ntap BtnLeave\nwait 1.5\nexpect-visible UIHome\n`;
  await page.goto(`${base}?script=${encodeURIComponent(script)}`);
  await waitFor(() => window.wakeLog.length > 0, null, 60000);
  assert.deepEqual(await page.evaluate(() => window.wakeLog), ['request screen'], 'asked for as the match starts');
  await page.goBack();
  const end = await waitFor(() => window.glowcoilResult, null, 60000);
  assert.equal(end.code, 0, `the script failed: ${end.summary}`);
  assert.deepEqual(await page.evaluate(() => window.wakeLog), ['request screen', 'release'],
    'let go once the match is left');
});

test('the first finger steers and a second one sprints', { timeout: 90000 }, async () => {
  const start = readFileSync(join(repo, 'tests/scripts/web-match-start.gcs'), 'utf8');
  // The joystick's base shows while the steering finger is down, the sprint marker while the
  // second one is: a finger taken for a mouse, or both for the first, shows neither.
  const script = `${start}\nwait-for Joystick/Circle 30\nwait-for Joystick/Speeder 30\nexpect-visible Joystick/Circle\n`;
  await page.goto(`${base}?script=${encodeURIComponent(script)}`);
  await waitFor(() => window.wakeLog.length > 0, null, 60000);
  await page.evaluate(() => new Promise((r) => setTimeout(r, 1200)));  // the match's first second
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  await touch('touchStart', [[200, 250]]);
  await touch('touchMove', [[230, 230]]);
  await page.evaluate(() => new Promise((r) => setTimeout(r, 500)));
  await touch('touchStart', [[230, 230], [600, 300]]);
  const end = await waitFor(() => window.glowcoilResult, null, 60000);
  await touch('touchEnd', []);
  assert.equal(end.code, 0, `the script failed: ${end.summary}`);
});

test('a text field raises the phone keyboard and takes its typing, words in composition too', { timeout: 90000 }, async () => {
  // The profile's nickname field, tapped; the script then gives the keyboard time and holds
  // the store to what the phone typed once Enter ends the edit.
  const script = [
    'wait-for SignInDlg 30', 'tap SignInDlg/BtnClose', 'wait 0.4', 'tap VideoCoinDlg/BtnClose', 'wait 0.4',
    'tap BtnInfo', 'wait 0.5', 'tap OwnInfoDlg/NickField', 'wait 8',
    'expect-store OwnNick "Zo\u00eb \u03a9m\u{1F40D}"',
  ].join('\n');
  await page.goto(`${base}?script=${encodeURIComponent(script)}`);
  await waitFor(() => document.activeElement && document.activeElement.id === 'glowcoil-typing', null, 60000);
  // A phone's keyboard types into the focused input, with no key events of its own, all of
  // it between two frames (a quick typist): it takes back the default name (the field holds
  // at most 24 characters), types, composes a word as a predictive keyboard does (shown as it
  // grows, then settled), takes a letter back, and ends with the keyboard's Enter, which
  // must not end the edit before the text before it is in.
  await page.evaluate(() => {
    const el = document.activeElement;
    const input = (data, inputType, isComposing = false) =>
      el.dispatchEvent(new InputEvent('input', { data, inputType, isComposing }));
    for (let i = 0; i < 24; ++i) input(null, 'deleteContentBackward');
    input('Zo\u00eb ', 'insertText');
    for (const word of ['\u03a9', '\u03a9m', '\u03a9me']) input(word, 'insertCompositionText', true);
    el.dispatchEvent(new CompositionEvent('compositionend', { data: '\u03a9me' }));
    input(null, 'deleteContentBackward');
    input('\u{1F40D}', 'insertText');
    for (const type of ['keydown', 'keyup'])
      el.dispatchEvent(new KeyboardEvent(type, { key: 'Enter', code: 'Enter', keyCode: 13, bubbles: true }));
  });
  // The edit is over: the keyboard goes down.
  await waitFor(() => !document.activeElement || document.activeElement.id !== 'glowcoil-typing', null, 10000);
  const end = await waitFor(() => window.glowcoilResult, null, 60000);
  assert.equal(end.code, 0, `the script failed: ${end.summary}`);
});

test('a run that ends in a match lets go of the wake lock', { timeout: 90000 }, async () => {
  await page.goto(`${base}?script=web-match-start`);
  const end = await waitFor(() => window.glowcoilResult, null, 60000);
  assert.equal(end.code, 0, `the script failed: ${end.summary}`);
  assert.deepEqual(await page.evaluate(() => window.wakeLog), ['request screen', 'release']);
});

test('a lost WebGL context comes back with every texture', { timeout: 60000 }, async () => {
  await page.goto(base);
  await waitFor(() => window.glowcoilFirstFrameMs, null, 45000);
  const drawn = await canvasStats();
  await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    window.loseContext = gl.getExtension('WEBGL_lose_context');
    window.loseContext.loseContext();
  });
  await waitFor(() => document.getElementById('canvas').getContext('webgl2').isContextLost(), null, 5000);
  await page.evaluate(() => window.loseContext.restoreContext());
  // A few frames on the new context, then the picture.
  const frames = await page.evaluate(() => window.glowcoilFrames);
  await waitFor((n) => window.glowcoilFrames > n + 5, frames, 10000);
  assert.ok(page.log.some((l) => /the context came back; \d+ textures made again/.test(l)), 'the textures are made again');
  const back = await canvasStats();
  assert.ok(back.distinct > 200, `the home screen is drawn again: ${back.distinct} colours (before: ${drawn.distinct})`);
  assert.ok(back.offBackground > 0.1, `${(100 * back.offBackground).toFixed(1)}% of the canvas is drawn`);
});
