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

async function asBuilt(name, cache, address = name) {
  const response = await fetch(new Request(address, { cache }));
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  return digest === FILES[name] ? response : null;
}

// The page itself came by the address it was opened at (the folder, or with
// ?lang=en): the browser keeps its copy under that address.
async function openedPage() {
  const scope = new URL(self.registration.scope);
  const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  for (const page of pages) {
    const url = new URL(page.url);
    if (url.origin !== scope.origin || ![scope.pathname, `${scope.pathname}index.html`].includes(url.pathname)) continue;
    url.hash = '';
    const response = await asBuilt('index.html', 'no-cache', url.href).catch(() => null);
    if (response) return response;
  }
  return null;
}

// Every file whole and as built. The page has just downloaded most of them:
// the server is asked whether the browser's copy is still its file (no second
// download when it is), and a copy that is not the one of this build is
// fetched again from the server itself. One that still differs leaves the old
// build in place.
async function keepAll() {
  const responses = await Promise.all(Object.keys(FILES).map(async (name) => {
    const response = (name === 'index.html' && (await openedPage())) || (await asBuilt(name, 'no-cache')) ||
      (await asBuilt(name, 'reload'));
    if (!response) throw new Error(`${name} is not the one of build ${BUILD}`);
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
