// The records are the desktop's SQLite store, kept in the browser's IndexedDB: loaded before
// the first scene, written through after every save, so that a reload, a closed tab or a
// killed browser keeps them; each store name keeps its own; a store the browser refuses is
// reported and the game plays on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { firstFrame, openPage, start, startKillable, waitForMessage } from './harness.mjs';

let web;
before(async () => { web = await start(); });
after(async () => { await web?.stop(); });

/// The records a one-frame run of store `store` starts with, in `browser` at `url`.
async function recordsAtLaunch(store, { browser, url } = web) {
    const { page, seen } = await openPage(browser);
    await page.goto(url(`?frames=1&dump=console&dump-tags=Player&store=${store}`));
    assert.equal(await waitForMessage(seen, /^stratoblast: exit/), 'stratoblast: exit 0');
    assert.deepEqual(seen.errors, []);
    await page.close();
    return seen.dumps.at(-1).records;
}

test('saved records survive a reload and a closed tab, each store apart', async () => {
    assert.deepEqual(await recordsAtLaunch('kept'), {});

    // Starting the game at stage 3 saves stage 2 as cleared.
    const { page, seen } = await openPage(web.browser);
    await page.goto(web.url('?scene=GameScene&stage=3&frames=30&dump=console&dump-frames=29&dump-tags=Player&store=kept'));
    assert.equal(await waitForMessage(seen, /^stratoblast: exit/), 'stratoblast: exit 0');
    const saved = seen.dumps.at(-1).records;
    assert.equal(saved.ClearStageNormal, 2);
    // A tab closed before the browser has committed them could lose them.
    await waitForMessage(seen, /^stratoblast: records kept/);

    // The same tab loads again, then a new tab once it is closed.
    seen.dumps.length = 0;
    seen.lines.length = 0;
    await page.goto(web.url('?frames=1&dump=console&dump-tags=Player&store=kept'));
    await waitForMessage(seen, /^stratoblast: exit/);
    assert.deepEqual(seen.dumps.at(-1).records, saved);
    await page.close();
    assert.deepEqual(await recordsAtLaunch('kept'), saved);
    assert.deepEqual(await recordsAtLaunch('elsewhere'), {});
});

test('a store the browser refuses is reported and the game plays on', async () => {
    const { page, seen } = await openPage(web.browser);
    // As in a private window that keeps nothing.
    await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
    await page.goto(web.url('?scene=GameScene&stage=3&frames=30&dump=console&dump-frames=29&dump-tags=Player&store=refused'));
    await firstFrame(seen);
    assert.equal(await waitForMessage(seen, /^stratoblast: exit/), 'stratoblast: exit 0');
    assert.match(await waitForMessage(seen, /record store/), /refuses the record store/);
    // The records still hold for the rest of the visit.
    assert.equal(seen.dumps.at(-1).records.ClearStageNormal, 2);
    assert.deepEqual(seen.errors, []);
    await page.close();
});

test('records the page has said are kept survive the browser killed mid-game', async () => {
    const killable = await startKillable();
    try {
        const { page, seen } = await openPage(await killable.launch());
        // The game goes on after the save that starting at stage 3 makes.
        await page.goto(killable.url('?scene=GameScene&stage=3&autopilot&store=killed'));
        await waitForMessage(seen, /^stratoblast: records kept/);
        await killable.kill();

        const again = { browser: await killable.launch(), url: killable.url };
        assert.equal((await recordsAtLaunch('killed', again)).ClearStageNormal, 2);
    } finally {
        await killable.stop();
    }
});
