// Installable and offline: after the first visit the service worker holds every file of the
// version, so the game starts with no network, until a new version replaces them; and a
// browser without WebGL is told so.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { firstFrame, openPage, site, start } from './harness.mjs';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../web');

/// The cache of the version the site at `root` is.
const versionOf = (root) => /const CACHE = '([^']+)'/.exec(readFileSync(path.join(root, 'sw.js'), 'utf8'))[1];

/// Waits in the page until the caches of the game are `names`; returns what they hold.
const cachesBecome = (page, names) => page.evaluate(async (names) => {
    const ours = async () => (await caches.keys()).filter((name) => name.startsWith('stratoblast-')).sort();
    for (let tries = 0; tries < 300 && JSON.stringify(await ours()) !== JSON.stringify(names); ++tries) {
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return ours();
}, names);

test('after one visit the game starts with no network', async () => {
    const web = await start();
    try {
        const { page, seen } = await openPage(web.browser);
        await page.goto(web.url('?store=offline'));
        await firstFrame(seen);
        const version = versionOf(site);
        const kept = await page.evaluate(async (version) => {
            await navigator.serviceWorker.ready;
            for (let tries = 0; tries < 100 && !(await caches.has(version)); ++tries) {
                await new Promise((resolve) => setTimeout(resolve, 100));
            }
            const cache = await caches.open(version);
            return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
        }, version);
        for (const file of ['/', '/index.html', '/page.js', '/stratoblast.js', '/stratoblast.wasm', '/stratoblast.data',
                            '/manifest.webmanifest', '/icon-256.png', '/icon-512.png']) {
            assert.ok(kept.includes(file), `${file} is kept (${kept})`);
        }
        const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
        assert.equal(manifest.display, 'fullscreen');
        assert.equal(manifest.orientation, 'portrait');

        await web.browser.setOffline(true);
        seen.lines.length = 0;
        await page.reload();
        await firstFrame(seen);
        assert.deepEqual(seen.errors, []);
    } finally {
        await web.stop();
    }
});

test('a new version replaces the cached one and its cache', async () => {
    const root = mkdtempSync(path.join(os.tmpdir(), 'stratoblast-versions-'));
    cpSync(site, root, { recursive: true });
    const server = await start({ root });
    try {
        const { page, seen } = await openPage(server.browser);
        await page.goto(server.url('?store=versions'));
        await firstFrame(seen);
        const first = versionOf(root);
        assert.deepEqual(await cachesBecome(page, [first]), [first]);

        // The next build: one file changed, and the worker stamped again as the build does.
        appendFileSync(path.join(root, 'page.js'), '// the next version\n');
        execFileSync('cmake', [`-DSITE=${root}`, `-DTEMPLATE=${path.join(web, 'sw.js.in')}`, '-P',
                               path.join(web, 'StampServiceWorker.cmake')]);
        const next = versionOf(root);
        assert.notEqual(next, first);

        // Chromium looks for a new worker a few seconds after a visit has finished loading,
        // which the game's page, playing on, puts off for up to a minute: a visit to a plain
        // file of the site prompts it. The new worker installs and takes over from the old.
        await page.goto(server.url('manifest.webmanifest'));
        assert.deepEqual(await cachesBecome(page, [next]), [next]);
        // (That file's page asks for a favicon the site does not have.)
        seen.lines.length = 0;
        seen.errors.length = 0;
        await page.goto(server.url('?store=versions'));
        await firstFrame(seen);
        assert.match(await page.evaluate(async () => (await fetch('page.js')).text()), /the next version/);
        assert.deepEqual(seen.errors, []);
    } finally {
        await server.stop();
        rmSync(root, { recursive: true, force: true });
    }
});

test('a browser without WebGL is told the game needs it', async () => {
    const web = await start({ flags: ['--disable-webgl'] });
    try {
        const { page, seen } = await openPage(web.browser);
        await page.goto(web.url());
        await page.waitForFunction(() => document.getElementById('status').classList.contains('failed'));
        assert.match(await page.textContent('#message'), /needs WebGL/);
        assert.ok(seen.errors.some((error) => /needs WebGL/.test(error)));
    } finally {
        await web.stop();
    }
});
