// What the browser tests share: the site served on loopback (with a folder of the test's
// own files under /tests/), Debian's Chromium started headless through playwright-core (or
// as a process of its own that a test can kill), a phone's page with touch, its console
// gathered, and touches sent as a phone's finger.
//
// Settings from the environment: STRATOBLAST_WEB_SITE (the built site, default build/web),
// STRATOBLAST_WEB_MODULES (where playwright-core is installed, default build/web-tests),
// CHROMIUM (the browser, default the chromium found on PATH).
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../tools/web/serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.STRATOBLAST_WEB_SITE || path.join(root, 'build/web');
const modules = process.env.STRATOBLAST_WEB_MODULES || path.join(root, 'build/web-tests');
const { chromium } = createRequire(path.join(modules, 'node_modules', 'noop.js'))('playwright-core');

/// A phone held upright: 412 x 915 CSS pixels at a pixel ratio of 2.625, with touch.
export const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Chromium's switches for every test: no network of its own, software WebGL.
const switches = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
                  '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];

/// Starts the server of the site at `root` (the built one unless given) and the browser;
/// `flags` are more Chromium switches. Close with `stop`.
export async function start({ root = site, files = os.tmpdir(), flags = [] } = {}) {
    if (!existsSync(path.join(root, 'index.html'))) throw new Error(`no web version in ${root}: run tools/web.sh`);
    const server = await serve(root, 0, { '/tests/': files });
    const profile = mkdtempSync(path.join(os.tmpdir(), 'stratoblast-chromium-'));
    const browser = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath(),
        headless: true,
        // Chromium refuses to start as root with its sandbox; users keep theirs.
        chromiumSandbox: process.getuid?.() !== 0,
        args: [...switches, ...flags],
        ...phone,
    });
    return {
        browser,
        url: (query = '') => `http://127.0.0.1:${server.address().port}/${query}`,
        stop: async () => {
            await browser.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

/// The server and a profile that browsers started one after another share, each a Chromium
/// process of its own that `launch` starts and reaches over CDP, so that a test can kill it
/// as the system would (SIGKILL, with every process it started) and start it again on the
/// same profile. Close with `stop`.
export async function startKillable() {
    if (!existsSync(path.join(site, 'index.html'))) throw new Error(`no web version in ${site}: run tools/web.sh`);
    const server = await serve(site, 0, {});
    const profile = mkdtempSync(path.join(os.tmpdir(), 'stratoblast-chromium-'));
    let running = null;
    const kill = async () => {
        if (running === null) return;
        const exited = new Promise((resolve) => running.once('exit', resolve));
        process.kill(-running.pid, 'SIGKILL');
        await exited;
        running = null;
    };
    return {
        url: (query = '') => `http://127.0.0.1:${server.address().port}/${query}`,
        /// A new browser on the profile: its default context.
        launch: async () => {
            const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
            running = spawn(chromiumPath(), ['--headless', `--user-data-dir=${profile}`, '--remote-debugging-port=0',
                                             ...switches, ...sandbox, 'about:blank'],
                            { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
            const endpoint = await new Promise((resolve, reject) => {
                let said = '';
                running.stderr.on('data', (chunk) => {
                    said += chunk;
                    const found = /DevTools listening on (ws:\/\/\S+)/.exec(said);
                    if (found) resolve(found[1]);
                });
                running.once('exit', (code) => reject(new Error(`chromium exited with ${code}: ${said}`)));
            });
            running.stderr.resume();
            return (await chromium.connectOverCDP(endpoint)).contexts()[0];
        },
        kill,
        stop: async () => {
            await kill();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

/// A new page whose console is gathered: `lines` (every message, in order, with its type),
/// `dumps` (the parsed dump lines), `errors` (error messages and uncaught exceptions).
export async function openPage(browser) {
    const page = await browser.newPage();
    const seen = { lines: [], dumps: [], errors: [] };
    page.on('console', (message) => {
        const text = message.text();
        seen.lines.push({ type: message.type(), text });
        if (message.type() === 'error') seen.errors.push(text);
        if (message.type() === 'log' && text.startsWith('{')) seen.dumps.push(JSON.parse(text));
    });
    page.on('pageerror', (error) => seen.errors.push('uncaught: ' + error.message));
    return { page, seen };
}

/// Waits until a console message matches `pattern`; returns its text.
export async function waitForMessage(seen, pattern, timeout = 60000) {
    const end = Date.now() + timeout;
    for (;;) {
        const found = seen.lines.find((line) => pattern.test(line.text));
        if (found) return found.text;
        if (Date.now() > end) throw new Error(`no console message like ${pattern} in ${timeout} ms`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

/// Waits until the game's first frame is on the canvas.
export const firstFrame = (seen) => waitForMessage(seen, /^stratoblast: first frame/);

/// A finger on the touch screen, as the phone's browser reports it (CSS pixels).
export async function finger(page) {
    const cdp = await page.context().newCDPSession(page);
    const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    return {
        tap: async (x, y) => {
            await send('touchStart', [{ x, y }]);
            await page.waitForTimeout(80);
            await send('touchEnd', []);
        },
        /// Presses at `from`, moves through `steps` points to `to`, one a frame or so, lifts.
        drag: async (from, to, steps = 20) => {
            await send('touchStart', [from]);
            for (let i = 1; i <= steps; ++i) {
                await page.waitForTimeout(20);
                await send('touchMove', [{ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps }]);
            }
            await send('touchEnd', []);
        },
        down: (point) => send('touchStart', [point]),
        move: (point) => send('touchMove', [point]),
        up: () => send('touchEnd', []),
    };
}

/// The last dump line whose frame has passed `frame`.
export async function dumpAfter(seen, frame, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        const last = seen.dumps[seen.dumps.length - 1];
        if (last && last.frame > frame) return last;
        if (Date.now() > end) throw new Error(`no dump after frame ${frame} in ${timeout} ms`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}
