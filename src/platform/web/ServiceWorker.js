// The game's service worker (served as sw.js): every file of one build is kept in a cache
// named after that build's version, which is derived from the files' contents, and served
// from there first, so the game starts and plays without the network. The CJK face is kept
// the first time the game fetches it. Every file is checked against the hash the build
// wrote below before it is kept: a server half-way through an update never gets a mix of
// two builds into one cache.
//
// A new build installs beside the old one while the old one plays, and takes over at the
// next start when no other tab of the game is open (the page asks, see index.html), or
// once every tab of the old build has closed. Pages never see files of two builds.
const BUILD = /* BUILD */ { version: 'unbuilt', files: {}, lazy: [] } /* BUILD */;
const PREFIX = 'purrflux-';
const CACHE = PREFIX + BUILD.version;
const SCOPE = new URL(self.registration.scope);

function urlOf(name) {
  return new URL(name, SCOPE).href;
}

// The file name a request is for ("index.html" for the scope itself), or null when it is
// not a file of this build.
function nameOf(request) {
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname)) return null;
  const name = url.pathname.slice(SCOPE.pathname.length) || 'index.html';
  return Object.prototype.hasOwnProperty.call(BUILD.files, name) ? name : null;
}

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

function keepable(body, type) {
  return new Response(body, { status: 200, headers: { 'Content-Type': type || 'application/octet-stream' } });
}

// This build's file `name` as an older build's cache holds it, when it is the same file; or null.
async function fromOlderCache(name) {
  for (const key of await caches.keys()) {
    if (!key.startsWith(PREFIX) || key === CACHE) continue;
    const old = await (await caches.open(key)).match(urlOf(name));
    if (!old) continue;
    const body = await old.arrayBuffer();
    if ((await sha256(body)) === BUILD.files[name]) return keepable(body, old.headers.get('Content-Type'));
  }
  return null;
}

// This build's file `name`: from an older build's cache when it is the same file there, else
// from the server (revalidated, then reloaded when the HTTP cache held another build's).
async function fetchChecked(name) {
  const old = await fromOlderCache(name);
  if (old) return old;
  for (const mode of ['no-cache', 'reload']) {
    const response = await fetch(urlOf(name), { cache: mode });
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const body = await response.arrayBuffer();
    if ((await sha256(body)) === BUILD.files[name]) return keepable(body, response.headers.get('Content-Type'));
  }
  throw new Error(`${name} on the server is not the one of build ${BUILD.version}`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(Object.keys(BUILD.files).map(async (name) => {
      if (await cache.match(urlOf(name))) return;  // kept by an earlier, interrupted install
      if (BUILD.lazy.includes(name)) {
        // Fetched when first needed; carried over from the build before when it is the same.
        const old = await fromOlderCache(name);
        if (old) await cache.put(urlOf(name), old);
        return;
      }
      await cache.put(urlOf(name), await fetchChecked(name));
    }));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith(PREFIX) && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = nameOf(event.request);
  if (!name) return;  // not one of ours: the network, as without a worker
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(urlOf(name));
    if (kept) return kept;
    const fetched = await fetchChecked(name);
    await cache.put(urlOf(name), fetched.clone());
    return fetched;
  })());
});

// A page starting while this build waits: it takes over now if that page is the only one
// of the game (which then reloads before starting anything), and says whether it did.
self.addEventListener('message', (event) => {
  if (!event.data || event.data.type !== 'take-over-if-alone' || !event.ports[0]) return;
  event.waitUntil((async () => {
    // The page a reload replaces may be listed for a moment yet: looked at again for a while.
    let alone = false, pages = 0;
    for (let look = 0; look < 8 && !alone; look++) {
      if (look) await new Promise((resolve) => setTimeout(resolve, 250));
      pages = (await self.clients.matchAll({ type: 'window', includeUncontrolled: true })).length;
      alone = pages <= 1;
    }
    // Answered first: taking over may not settle before this event ends.
    event.ports[0].postMessage({ tookOver: alone, pages: pages, version: BUILD.version });
    if (alone) await self.skipWaiting();
  })());
});
