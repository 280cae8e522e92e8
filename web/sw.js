// Keeps the game's files so it starts and plays without a network. scripts/web writes the
// build's hash into BUILD: a new build is a new cache, installed beside the old one, which
// goes once the new one takes over.
'use strict';
const BUILD = '@BUILD@';
const CACHE = 'glowcoil-' + BUILD;
const FILES = [
  'index.html',
  'glowcoil.js',
  'glowcoil.wasm',
  'glowcoil.data',
  'manifest.webmanifest',
  'icons/glowcoil-192.png',
  'icons/glowcoil-512.png',
];

self.addEventListener('install', (event) => {
  // 'reload' so a stale copy in the browser's HTTP cache never lands in a new build's cache.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((n) => n.startsWith('glowcoil-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Every page address is the one page: its query (a script to play) is read by the page.
  const lookup = request.mode === 'navigate'
    ? caches.match('index.html', { cacheName: CACHE })
    : caches.match(request, { cacheName: CACHE });
  event.respondWith(lookup.then((hit) => hit || fetch(request)));
});
