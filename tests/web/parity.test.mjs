// The page runs the same game as the desktop binary: the same options, seed, frame time and
// input give the same scenes and the same ship positions, frame by frame, through the
// title, the select screen and a game with a drag, whether played or headless.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { openPage, start, waitForMessage } from './harness.mjs';

const binary = process.env.STRATOBLAST_BINARY;
const Frames = 900;

/// The title's start button, the select screen's, then a finger that sweeps the ship right
/// and up and back left, in the 540 x 960 screen's pixels.
function flow() {
    const lines = [];
    const tap = (frame, x, y) => lines.push({ frame, pointer: 'down', x, y }, { frame: frame + 1, pointer: 'up', x, y });
    tap(100, 270, 600);
    tap(300, 270, 860);
    let [frame, x, y] = [420, 270, 760];
    lines.push({ frame, pointer: 'down', x, y });
    for (let i = 0; i < 60; ++i) {
        frame += 2;
        x += i < 30 ? 3 : -4;
        y -= i < 30 ? 2 : 1;
        lines.push({ frame, pointer: 'move', x, y });
    }
    lines.push({ frame: frame + 2, pointer: 'up', x, y });
    return lines.map((line) => JSON.stringify(line) + '\n').join('');
}

const options = { seed: '5', dt: '0.016666666666666666', frames: String(Frames), window: '540x960', 'dump-tags': 'Player' };

let folder;
let web;
before(async () => {
    folder = mkdtempSync(path.join(os.tmpdir(), 'stratoblast-parity-'));
    writeFileSync(path.join(folder, 'flow.jsonl'), flow());
    web = await start({ files: folder });
});
after(async () => {
    await web?.stop();
    rmSync(folder, { recursive: true, force: true });
});

function ships(line) {
    return line.objects.filter((object) => object.tag === 'Player').map((object) => ({ path: object.path, pos: object.pos }));
}

test('the page and the desktop binary play the same flow', { skip: !binary && 'STRATOBLAST_BINARY is not set' }, async () => {
    const args = Object.entries(options).flatMap(([name, value]) => ['--' + name, value]);
    execFileSync(binary, ['--headless', ...args, '--input', path.join(folder, 'flow.jsonl'),
                          '--dump', path.join(folder, 'desktop.jsonl'), '--save-dir', path.join(folder, 'save')],
                 { stdio: ['ignore', 'ignore', 'inherit'] });
    const desktop = readFileSync(path.join(folder, 'desktop.jsonl'), 'utf8').trim().split('\n').map((line) => JSON.parse(line));

    // Played (a frame an animation callback, drawn) and headless (frames back to back).
    for (const [how, extra] of [['played', {}], ['headless', { headless: '' }]]) {
        const { page, seen } = await openPage(web.browser);
        const query = new URLSearchParams({ ...options, ...extra, input: '/tests/flow.jsonl', dump: 'console', store: 'parity' });
        await page.goto(web.url('?' + query));
        assert.equal(await waitForMessage(seen, /^stratoblast: exit/, 600000), 'stratoblast: exit 0');
        await page.close();

        assert.equal(seen.dumps.length, desktop.length, how);
        const scenes = new Set();
        for (let i = 0; i < desktop.length; ++i) {
            const [ours, theirs] = [seen.dumps[i], desktop[i]];
            assert.equal(ours.frame, theirs.frame);
            assert.equal(ours.scene, theirs.scene, `${how}, frame ${theirs.frame}`);
            scenes.add(theirs.scene);
            const [a, b] = [ships(ours), ships(theirs)];
            assert.equal(a.length, b.length, `${how}, frame ${theirs.frame}`);
            a.forEach((ship, n) => ship.pos.forEach((value, axis) =>
                assert.ok(Math.abs(value - b[n].pos[axis]) <= 1e-3, `${how}, frame ${theirs.frame}: ship at ${ship.pos}, desktop ${b[n].pos}`)));
        }
        assert.deepEqual([...scenes], ['TitleScene', 'SelectScene', 'GameScene']);
        assert.deepEqual(seen.errors, [], how);
    }
    // The drag moved the ship, so the positions compared are those of a steered ship.
    const steered = desktop.filter((line) => line.scene === 'GameScene').map((line) => ships(line)[0]?.pos[0]);
    assert.ok(Math.max(...steered) - Math.min(...steered) > 1);
});
