// The web version's figures, for docs/QUALITY.md: the time from navigation to the title's
// first frame and the compressed bytes fetched before it (first visits, then visits the
// service worker answers); the game's own frame cost in the page against the desktop
// binary's on stage 8's busiest moment, measured at the same time; and the frames a second the page
// holds there on a phone's viewport in headless Chromium, then with the CPU slowed four
// times as a slow phone's would be.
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

function desktop(extra) {
    const args = Object.entries(stage8).flatMap(([name, value]) => (value === '' ? ['--' + name] : ['--' + name, value]));
    return execFileSync(binary, ['--headless', ...args, '--save-dir', path.join(scratch, 'save'), ...extra],
                        { encoding: 'utf8', maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'ignore'] });
}

/// Milliseconds the desktop binary spends on frames `from` to `to` - 1 (whole frames, as the
/// page counts them): the time between the dump lines of the frames before each end, as
/// they arrive, so that starting the process is not counted; the median of fifteen runs,
/// leaving out those whose two lines came in one read.
async function desktopMs(from, to) {
    const times = [];
    for (let i = 0; i < 15; ++i) {
        const args = Object.entries(stage8).flatMap(([name, value]) => (value === '' ? ['--' + name] : ['--' + name, value]));
        const game = spawn(binary, ['--headless', ...args, '--save-dir', path.join(scratch, 'save'), '--frames', String(to),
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
        if (arrivals[1] > arrivals[0]) times.push(arrivals[1] - arrivals[0]);
    }
    return median(times);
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
    const [plain, desktopFrameMs] = await Promise.all([
        window(40), desktopMs(from, from + 200).then((ms) => ms / 200)]);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const throttled = await window(15);
    await page.close();
    return { plain, throttled, desktopFrameMs };
}

try {
    const web = await start();
    const moment = busiestFrame();
    const run = await busiest(web, moment.frame);
    const desktopFrameMs = run.desktopFrameMs;
    await web.stop();
    const load = await loading();
    console.log(JSON.stringify({
        load,
        busiest: { frame: moment.frame, objects: moment.objects, frames: [run.plain.from, run.plain.to] },
        frameCost: { pageMs: run.plain.stepMs, desktopMs: desktopFrameMs, ratio: run.plain.stepMs / desktopFrameMs,
                     throttledPageMs: run.throttled.stepMs },
        framesPerSecond: { plain: run.plain.framesPerSecond, throttled: run.throttled.framesPerSecond },
        machine: { cores: os.cpus().length, load: os.loadavg() },
    }, null, 2));
} finally {
    rmSync(scratch, { recursive: true, force: true });
}
