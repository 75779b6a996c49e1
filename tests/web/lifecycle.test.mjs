// The page stands still when the player is away, as the desktop does when its window loses
// the focus: hidden behind another tab, blurred, or left; it comes back paused, and a tap
// resumes it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { dumpAfter, finger, firstFrame, openPage, start } from './harness.mjs';

let web;
before(async () => { web = await start(); });
after(async () => { await web?.stop(); });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// Whether the game's frames move on over a second of the page's time.
async function running(seen) {
    const before = seen.dumps.at(-1).frame;
    await sleep(1000);
    return seen.dumps.at(-1).frame > before;
}

test('the page pauses when hidden, blurred or left, and a tap resumes it', async () => {
    const { page, seen } = await openPage(web.browser);
    await page.goto(web.url('?scene=GameScene&autopilot&invincible&dump=console&dump-tags=Player&store=pause'));
    await firstFrame(seen);
    await dumpAfter(seen, 10);
    assert.ok(await running(seen), 'the game runs');
    const touch = await finger(page);

    const away = {
        // As when another tab comes in front or the phone locks (a headless browser never
        // hides a page itself): the document says hidden, and says so again when shown.
        hidden: async () => {
            const show = (hidden) => page.evaluate((hidden) => {
                Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
                Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
                document.dispatchEvent(new Event('visibilitychange'));
            }, hidden);
            await show(true);
            await sleep(300);
            await show(false);
        },
        blurred: async () => {
            await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
            await sleep(300);
            await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
        },
        left: async () => {
            await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true })));
            await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true })));
        },
    };
    for (const [how, goAway] of Object.entries(away)) {
        await goAway();
        assert.equal(await running(seen), false, `paused once ${how}`);
        await touch.tap(60, 860);
        assert.ok(await running(seen), `a tap resumes the game after it was ${how}`);
    }
    assert.deepEqual(seen.errors, []);
    await page.close();
});
