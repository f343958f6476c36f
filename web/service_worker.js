// The site's files kept in the browser, so that Zalt starts and plays without
// a network after the first visit. One cache per build, named by the files'
// contents: a new build is fetched whole, checked against the digests the
// build wrote here, and takes over once no page of the old one is open, so a
// page never runs on files of two builds. web/build.sh fills in the two
// lines below.
'use strict';
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = `zalt-${BUILD}`;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// Every file from the server itself (not from the browser's cache), whole and
// as built; one that differs leaves the old build in place.
async function keepAll() {
  const responses = await Promise.all(Object.keys(FILES).map(async (name) => {
    const response = await fetch(new Request(name, { cache: 'reload' }));
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    if (digest !== FILES[name]) throw new Error(`${name} is not the one of build ${BUILD}`);
    return [name, response];
  }));
  const cache = await caches.open(CACHE);
  await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
}

self.addEventListener('install', (event) => event.waitUntil(keepAll()));

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('zalt-') && name !== CACHE).map((name) => caches.delete(name)))));
});

// The folder itself is the page; the address's own query (?lang=en) names no other file.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  let name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (name === '') name = 'index.html';
  if (name === null || !Object.prototype.hasOwnProperty.call(FILES, name)) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(name))
    .then((kept) => kept || fetch(event.request)));
});
