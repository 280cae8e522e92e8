// Debian's Chromium as a phone, for the browser tests and the screenshots. Playwright never
// downloads a browser here: it drives /usr/bin/chromium, drawing WebGL in software.

import { chromium } from 'playwright-core';

const CHROMIUM = process.env.GLOWCOIL_CHROMIUM || '/usr/bin/chromium';

/// A browser on the profile folder `profile` (kept between launches: the store, the service
/// worker and its cache live there) with a phone's touch screen of `viewport` CSS pixels.
export function launchPhone(profile, viewport, scale = 2.625) {
  return chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
    viewport,
    deviceScaleFactor: scale,
    isMobile: true,
    hasTouch: true,
  });
}

/// How much of the PNG `png` is drawn: the number of distinct colours, and the share of
/// pixels that differ from its most common colour (the background of an empty canvas).
export function pixelStats(page, png) {
  return page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const pixels = new Uint32Array(g.getImageData(0, 0, bitmap.width, bitmap.height).data.buffer);
    const counts = new Map();
    for (const p of pixels) counts.set(p, (counts.get(p) || 0) + 1);
    let most = 0;
    for (const n of counts.values()) most = Math.max(most, n);
    return { distinct: counts.size, offBackground: 1 - most / pixels.length };
  }, png.toString('base64'));
}
