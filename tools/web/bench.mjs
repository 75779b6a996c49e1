// The web version's figures, for docs/QUALITY.md: the time from navigation to the title's
// first frame and the compressed bytes fetched before it (first visits, then visits the
// service worker answers); the game's own frame cost in the page against the desktop
// binary's on stage 8's busiest moment, both headless (frames back to back, no picture) and
// measured at the same time; the page's cost as played (one frame an animation callback,
// the picture between); and the frames a second the page holds there on a phone's viewport
// in headless Chromium, then with the CPU slowed four times as a slow phone's would be.
//
// node tools/web/bench.mjs BINARY   (tools/web_bench.sh builds everything first)
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { firstFrame, openPage, start, waitForMessage } from '../../tests/web/harness.mjs';

const binary = process.argv[2];
const stage8 = { scene: 'GameScene', stage: '8', seed: '3', dt: '0.05', window: '540x960', autopilot: '', invincible: '' };
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const scratch = mkdtempSync(path.join(os.tmpdir(), 'stratoblast-bench-'));

const desktopArgs = () => Object.entries(stage8).flatMap(([name, value]) => (value === '' ? ['--' + name] : ['--' + name, value]));

function desktop(extra) {
    return execFileSync(binary, ['--headless', ...desktopArgs(), '--save-dir', path.join(scratch, 'save'), ...extra],
                        { encoding: 'utf8', maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'ignore'] });
}

/// Milliseconds a frame of frames `from` to `to` - 1 takes the desktop binary (whole frames,
/// as the page counts them): the time between the dump lines of the frames before each end,
/// as they arrive, so that starting the process is not counted; one value a run, leaving out
/// runs whose two lines came in one read.
async function desktopFrameMs(from, to, runs) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const game = spawn(binary, ['--headless', ...desktopArgs(), '--save-dir', path.join(scratch, 'save'), '--frames', String(to),
                                    '--dump', '-', '--dump-tags', 'Player', '--dump-frames', String(from - 1)],
                           { stdio: ['ignore', 'pipe', 'ignore'] });
        const arrivals = [];
        let pending = '';
        game.stdout.on('data', (chunk) => {
            const now = performance.now();
            pending += chunk;
            for (let end; (end = pending.indexOf('\n')) >= 0; pending = pending.slice(end + 1)) arrivals.push(now);
        });
        await new Promise((resolve) => game.on('close', resolve));
        if (arrivals[1] > arrivals[0]) times.push((arrivals[1] - arrivals[0]) / (to - from));
    }
    return times;
}

/// Milliseconds a frame of frames `from` to `to` - 1 takes the page's headless run (the
/// desktop's --headless in the page), from what the page is told each frame cost.
async function pageHeadlessFrameMs(web, from, to) {
    const { page, seen } = await openPage(web.browser);
    // Each frame's cost, kept from the page's own counter as the page sets it up.
    await page.addInitScript(() => {
        let module;
        Object.defineProperty(window, 'Module', {
            configurable: true,
            get: () => module,
            set: (value) => {
                module = value;
                const stepped = value.page.frameStepped;
                window.frameCosts = [];
                value.page.frameStepped = (milliseconds) => {
                    window.frameCosts.push(milliseconds);
                    stepped(milliseconds);
                };
            },
        });
    });
    await page.goto(web.url('?' + new URLSearchParams({ ...stage8, headless: '', frames: String(to), store: 'bench' })));
    await waitForMessage(seen, /^stratoblast: exit/, 900000);
    const costs = await page.evaluate(() => window.frameCosts);
    await page.close();
    return costs.slice(from, to).reduce((sum, ms) => sum + ms, 0) / (to - from);
}

/// The page's and the desktop's headless frames over the same stretch, run at the same
/// time five times over, on the machine as loaded.
async function headless(web, from, to) {
    const page = [];
    const desktop = [];
    for (let i = 0; i < 5; ++i) {
        const [pageMs, desktopMs] = await Promise.all([pageHeadlessFrameMs(web, from, to), desktopFrameMs(from, to, 3)]);
        page.push(pageMs);
        desktop.push(...desktopMs);
    }
    return { pageMs: median(page), desktopMs: median(desktop) };
}

/// Stage 8's busiest frame: the most objects on the desktop's dump, in its first 3000 frames.
function busiestFrame() {
    let best = { frame: 0, objects: 0 };
    for (const line of desktop(['--frames', '3000', '--dump', '-', '--dump-every', '10']).trim().split('\n')) {
        const dumped = JSON.parse(line);
        if (dumped.objects.length > best.objects) best = { frame: dumped.frame, objects: dumped.objects.length };
    }
    return best;
}

async function loading() {
    const visits = { first: [], again: [] };
    for (let i = 0; i < 5; ++i) {
        // A fresh profile each time: nothing cached, no service worker yet.
        const fresh = await start();
        for (const kind of ['first', 'again']) {
            const { page, seen } = await openPage(fresh.browser);
            await page.goto(fresh.url(`?store=bench${i}`));
            await firstFrame(seen);
            visits[kind].push(await page.evaluate(() => {
                const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
                return { ms: Module.page.firstFrameMs, bytes: entries.reduce((sum, entry) => sum + entry.transferSize, 0) };
            }));
            if (kind === 'first') await page.evaluate(() => navigator.serviceWorker.ready);
            await sleep(kind === 'first' ? 3000 : 0);  // the worker keeps the files meanwhile
            await page.close();
        }
        await fresh.stop();
    }
    const report = (kind) => ({ medianMs: Math.round(median(visits[kind].map((visit) => visit.ms))),
                                bytes: median(visits[kind].map((visit) => visit.bytes)) });
    return { first: report('first'), again: report('again') };
}

async function busiest(web, from) {
    const { page, seen } = await openPage(web.browser);
    const query = new URLSearchParams({ ...stage8, dump: 'console', 'dump-frames': String(from), 'dump-tags': 'Player' });
    await page.goto(web.url('?' + query));
    await waitForMessage(seen, /^\{/, 900000);
    const sample = () => page.evaluate(() => ({ ...Module.page.frameCost, at: performance.now() }));
    const window = async (seconds) => {
        const begin = await sample();
        await sleep(seconds * 1000);
        const end = await sample();
        return { from: begin.frames, to: end.frames, stepMs: (end.milliseconds - begin.milliseconds) / (end.frames - begin.frames),
                 framesPerSecond: (end.frames - begin.frames) / ((end.at - begin.at) / 1000) };
    };
    // The desktop binary plays the same stretch meanwhile, on the machine as loaded.
    const [plain, desktopMs] = await Promise.all([window(40), desktopFrameMs(from, from + 200, 15).then(median)]);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const throttled = await window(15);
    await page.close();
    return { plain, throttled, desktopMs };
}

try {
    const web = await start();
    const moment = busiestFrame();
    const alike = await headless(web, moment.frame, moment.frame + 600);
    const played = await busiest(web, moment.frame);
    await web.stop();
    const load = await loading();
    console.log(JSON.stringify({
        load,
        busiest: { frame: moment.frame, objects: moment.objects, played: [played.plain.from, played.plain.to] },
        frameCost: {
            headless: { frames: [moment.frame, moment.frame + 600], pageMs: alike.pageMs, desktopMs: alike.desktopMs,
                        ratio: alike.pageMs / alike.desktopMs },
            played: { pageMs: played.plain.stepMs, desktopMs: played.desktopMs, ratio: played.plain.stepMs / played.desktopMs,
                      throttledPageMs: played.throttled.stepMs },
        },
        framesPerSecond: { plain: played.plain.framesPerSecond, throttled: played.throttled.framesPerSecond },
        machine: { cores: os.cpus().length, load: os.loadavg() },
    }, null, 2));
} finally {
    rmSync(scratch, { recursive: true, force: true });
}
