// How far the page and the desktop binary drift apart over a long run: the same options
// (a stage flown by the autopilot, every tenth frame dumped), compared object by object,
// reporting the first frame where any position differs and the largest difference.
//
// node tools/web/long_run.mjs BINARY [FRAMES] [STAGE]   (after tools/web.sh)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { openPage, start, waitForMessage } from '../../tests/web/harness.mjs';

const [binary, frames = '1500', stage = '1'] = process.argv.slice(2);
const options = { scene: 'GameScene', stage, seed: '7', dt: '0.05', frames, window: '540x960', 'dump-every': '10' };
const scratch = mkdtempSync(path.join(os.tmpdir(), 'stratoblast-long-run-'));
const args = Object.entries(options).flatMap(([name, value]) => ['--' + name, value]);
const desktop = execFileSync(binary, ['--headless', ...args, '--autopilot', '--invincible', '--dump', '-', '--save-dir', scratch],
                             { encoding: 'utf8', maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'ignore'] })
    .trim().split('\n').map((line) => JSON.parse(line));
rmSync(scratch, { recursive: true, force: true });

const web = await start();
const { page, seen } = await openPage(web.browser);
await page.goto(web.url('?' + new URLSearchParams({ ...options, dump: 'console', store: 'long-run' }) + '&autopilot&invincible'));
await waitForMessage(seen, /^stratoblast: exit/, 3600000);
await web.stop();

let first = null;
let largest = { difference: 0, frame: null, path: null };
let counts = 0;
desktop.forEach((theirs, i) => {
    const ours = seen.dumps[i];
    if (ours.objects.length !== theirs.objects.length) counts += 1;
    const positions = new Map(theirs.objects.map((object) => [object.id + ' ' + object.path, object.pos]));
    for (const object of ours.objects) {
        const other = positions.get(object.id + ' ' + object.path);
        if (!other) continue;
        const difference = Math.max(...other.map((value, axis) => Math.abs(value - object.pos[axis])));
        if (difference > 0 && first === null) first = { frame: theirs.frame, path: object.path, difference };
        if (difference > largest.difference) largest = { difference, frame: theirs.frame, path: object.path };
    }
});
console.log(JSON.stringify({ lines: desktop.length, webLines: seen.dumps.length, framesWithOtherObjectCounts: counts, first, largest }, null, 2));
