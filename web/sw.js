// The page's service worker: it keeps this build of the game in the browser
// so that the game starts without a network, and a new build served takes
// over at the next visit. web/finish_page.mjs fills in the build and its files.
'use strict';
const CACHE = 'dressup-@BUILD@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

// The older builds' caches go once this one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('dressup-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The build's files come from the cache (the page's address may carry a
// query); anything else of this site from the network, its last answer kept
// for when there is none.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const name = url.pathname.slice(url.pathname.lastIndexOf('/') + 1) || 'dressup.html';
  event.respondWith(caches.open(CACHE).then((cache) => {
    if (FILES.includes(name))
      return cache.match(name).then((hit) => hit || fetch(event.request));
    return fetch(event.request)
      .then((answer) => {
        if (answer.ok) cache.put(event.request, answer.clone());
        return answer;
      })
      .catch(() => cache.match(event.request).then((hit) => hit || Response.error()));
  }));
});
