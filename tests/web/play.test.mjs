// The page as a player on a phone meets it: taps from the title through the select screen
// into the game, a drag that steers the ship, and as one at a keyboard: keys that work the
// menus, steer and pause, the sound that waits for the first tap, links
// that open in a tab of their own, and a canvas that fills every phone's screen the game's
// way, letterboxed, through rotation; with no error on the console. The screenshots are
// kept in build/web-tests/shots/ to be looked at.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { dumpAfter, finger, firstFrame, openPage, phone, start } from './harness.mjs';

const shots = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web-tests/shots');
mkdirSync(shots, { recursive: true });

// Where the buttons are on the phone's screen, in CSS pixels.
const TitleStart = { x: 206, y: 547 };
const TitleWebSite = { x: 105, y: 708 };
const SelectStart = { x: 206, y: 745 };

let web;
before(async () => { web = await start(); });
after(async () => { await web?.stop(); });

const shipOf = (line) => line.objects.find((object) => object.tag === 'Player');

/// The first dump line at least `seconds` of game time after `since`, and in `scene`.
async function waitForGame(seen, { scene, seconds = 0, since = 0, timeout = 120000 }) {
    const end = Date.now() + timeout;
    for (;;) {
        const line = seen.dumps.findLast((dumped) => dumped.scene === scene);
        if (line && line.time >= since + seconds) return line;
        if (Date.now() > end) throw new Error(`not in ${scene} ${seconds} s after ${since} within ${timeout} ms`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const audioState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state);

test('taps go from the title through the select screen into the game, and a drag steers the ship', async () => {
    const { page, seen } = await openPage(web.browser);
    // This browser lets a page it opened play sound at once; a phone's waits for a gesture.
    await page.addInitScript(() => {
        window.AudioContext = class extends window.AudioContext {
            constructor(...options) {
                super(...options);
                this.suspend();
            }
        };
    });
    await page.goto(web.url('?dump=console&dump-every=3&dump-tags=Player&store=taps'));
    await firstFrame(seen);
    const touch = await finger(page);

    // The title fades in; the music waits for the first tap, the game does not.
    const title = await waitForGame(seen, { scene: 'TitleScene', seconds: 2 });
    assert.equal(await audioState(page), 'suspended');
    await page.screenshot({ path: path.join(shots, 'title.png') });
    await touch.tap(TitleStart.x, TitleStart.y);
    const select = await waitForGame(seen, { scene: 'SelectScene', since: title.time });
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');

    await waitForGame(seen, { scene: 'SelectScene', seconds: 2.5, since: select.time });
    await page.screenshot({ path: path.join(shots, 'select.png') });
    await touch.tap(SelectStart.x, SelectStart.y);
    const game = await waitForGame(seen, { scene: 'GameScene', seconds: 1.5 });

    const before = shipOf(await dumpAfter(seen, game.frame));
    await touch.drag({ x: 206, y: 700 }, { x: 330, y: 600 });
    await page.waitForTimeout(300);
    const after = shipOf(await dumpAfter(seen, seen.dumps.at(-1).frame));
    assert.ok(after.pos[0] > before.pos[0] + 1, `the ship went from ${before.pos} to ${after.pos}`);
    assert.ok(after.pos[1] > before.pos[1] + 0.5, `the ship went from ${before.pos} to ${after.pos}`);
    await page.screenshot({ path: path.join(shots, 'game.png') });

    const played = seen.dumps.flatMap((line) => line.events).filter((event) => event.type === 'music');
    assert.ok(played.length > 0, 'the music played');
    assert.deepEqual(seen.errors, []);
    await page.close();
});

test('keys work the menus, steer the ship and pause the game as on the desktop', async () => {
    const { page, seen } = await openPage(web.browser);
    await page.setViewportSize({ width: 540, height: 960 });
    await page.goto(web.url('?dump=console&dump-every=3&dump-tags=Player&store=keys'));
    await firstFrame(seen);
    const title = await waitForGame(seen, { scene: 'TitleScene', seconds: 2 });
    // The first key shows the highlight on START; the second presses it.
    for (let i = 0; i < 2; ++i) {
        await page.keyboard.press('Enter');
        await page.waitForTimeout(200);
    }
    const select = await waitForGame(seen, { scene: 'SelectScene', since: title.time });
    await waitForGame(seen, { scene: 'SelectScene', seconds: 1.5, since: select.time });
    await (await finger(page)).tap(270, 860);
    await waitForGame(seen, { scene: 'GameScene' });
    // Once the ship has climbed in, the player steers.
    for (const end = Date.now() + 60000; ;) {
        const ship = shipOf(seen.dumps.at(-1));
        if (ship?.fields.PlayerController._status === 'Play') break;
        if (Date.now() > end) throw new Error('the ship never climbed in');
        await page.waitForTimeout(50);
    }
    const before = shipOf(seen.dumps.at(-1));
    await page.keyboard.down('ArrowLeft');
    await page.waitForTimeout(400);
    await page.keyboard.up('ArrowLeft');
    const steered = shipOf(await dumpAfter(seen, seen.dumps.at(-1).frame));
    assert.ok(steered.pos[0] < before.pos[0] - 1, `the ship went from ${before.pos} to ${steered.pos}`);
    assert.equal(steered.fields.PlayerController._steeredBy, 'Keys');

    await page.keyboard.press('Escape');
    const paused = await dumpAfter(seen, seen.dumps.at(-1).frame);
    assert.equal(paused.timeScale, 0, 'Escape brings up the pause menu');
    await page.screenshot({ path: path.join(shots, 'pause-menu.png') });
    // Escape showed the highlight on RESUME, which Enter presses.
    await page.keyboard.press('Enter');
    await page.waitForTimeout(200);
    const resumed = await dumpAfter(seen, seen.dumps.at(-1).frame);
    assert.equal(resumed.timeScale, 1);
    assert.equal(resumed.scene, 'GameScene');
    assert.deepEqual(seen.errors, []);
    await page.close();
});

test('a link opens in a new tab that cannot reach back to the game', async () => {
    // The game's site is not on this machine's network: its page is answered here.
    await web.browser.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) =>
        route.fulfill({ contentType: 'text/html', body: '<title>elsewhere</title>' }));
    const { page, seen } = await openPage(web.browser);
    await page.goto(web.url('?dump=console&dump-every=30&dump-tags=Player&store=links'));
    await firstFrame(seen);
    await waitForGame(seen, { scene: 'TitleScene', seconds: 2 });
    const opened = web.browser.waitForEvent('page');
    await (await finger(page)).tap(TitleWebSite.x, TitleWebSite.y);
    const tab = await opened;
    await tab.waitForLoadState();
    assert.match(tab.url(), /^https?:\/\//);
    assert.equal(await tab.evaluate(() => window.opener), null);
    await dumpAfter(seen, seen.dumps.at(-1).frame);
    const urls = seen.dumps.flatMap((line) => line.events).filter((event) => event.type === 'url');
    assert.deepEqual(urls.map((event) => event.url), [tab.url()]);
    assert.deepEqual(seen.errors, []);
    await tab.close();
    await page.close();
});

/// How much of the screenshot's edges and its middle is lit.
function litShares(page, png) {
    return page.evaluate(async (base64) => {
        const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const share = (x, y, w, h) => {
            const { data } = context.getImageData(x, y, w, h);
            let lit = 0;
            for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 48) lit += 1;
            return lit / (data.length / 4);
        };
        const [w, h] = [bitmap.width, bitmap.height];
        const band = Math.max(2, Math.round(Math.min(w, h) * 0.03));
        return { left: share(0, 0, band, h), right: share(w - band, 0, band, h), top: share(0, 0, w, band),
                 middle: share(w / 4, h / 4, w / 2, h / 2) };
    }, png.toString('base64'));
}

/// The canvas's layout now: its CSS size, its pixels, and whether the page scrolls.
const layoutOf = (page) => page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { box: [box.width, box.height], pixels: [canvas.width, canvas.height],
             scrolls: document.scrollingElement.scrollWidth > innerWidth ||
                      document.scrollingElement.scrollHeight > innerHeight };
});

/// `frame` is how the game's frame meets the screen: 'fills' it, 'fills' it with room beside
/// the play area where a tablet is wider than a phone ('wider'), or sits between 'bars'.
async function checkShape(page, name, [width, height], frame) {
    const layout = await layoutOf(page);
    assert.deepEqual(layout.box, [width, height], name);
    const ratio = phone.deviceScaleFactor;
    assert.deepEqual(layout.pixels, [Math.floor(width * ratio), Math.floor(height * ratio)], name);
    assert.equal(layout.scrolls, false, name);
    const lit = await litShares(page, await page.screenshot({ path: path.join(shots, `shape-${name}.png`) }));
    const seen = JSON.stringify(lit);
    assert.ok(lit.middle > 0.01, `${name}: the game shows (${seen})`);
    if (frame === 'bars') {
        assert.ok(lit.left === 0 && lit.right === 0 && lit.top > 0, `${name}: black bars at the sides (${seen})`);
    } else {
        // The game's frame takes the whole screen: the house banner reaches the top (bars
        // come in pairs, so none at the top means none below), and on a phone the stars
        // reach the sides.
        const edges = frame === 'wider' ? ['top'] : ['left', 'right', 'top'];
        for (const edge of edges) assert.ok(lit[edge] > 0, `${name}: ${edge} edge (${seen})`);
    }
}

test('the canvas fills any phone and a tablet at start, and letterboxes a turned phone', async () => {
    const shapes = { '9x16': [405, 720], '9x21': [360, 840], tablet: [820, 1180], '9x20': [412, 915] };
    for (const [name, [width, height]] of Object.entries(shapes)) {
        const { page, seen } = await openPage(web.browser);
        await page.setViewportSize({ width, height });
        await page.goto(web.url('?store=shapes'));
        await firstFrame(seen);
        await page.waitForTimeout(500);
        await checkShape(page, name, [width, height], name === 'tablet' ? 'wider' : 'fills');
        if (name === '9x20') {
            // Turned on its side the frame keeps its shape, between bars; upright again it
            // fills the screen again.
            await page.setViewportSize({ width: height, height: width });
            await page.waitForTimeout(800);
            await checkShape(page, 'turned', [height, width], 'bars');
            await page.setViewportSize({ width, height });
            await page.waitForTimeout(800);
            await checkShape(page, 'upright-again', [width, height], 'fills');
        }
        assert.deepEqual(seen.errors, []);
        await page.close();
    }
});
