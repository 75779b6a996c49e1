// Installable and offline: after the first visit the service worker holds every file of the
// version, so the game starts with no network; and a browser without WebGL is told so.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { firstFrame, openPage, site, start } from './harness.mjs';

test('after one visit the game starts with no network', async () => {
    const web = await start();
    try {
        const { page, seen } = await openPage(web.browser);
        await page.goto(web.url('?store=offline'));
        await firstFrame(seen);
        const version = /const CACHE = '([^']+)'/.exec(readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];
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
