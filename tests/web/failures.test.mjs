// Bad data stops the page's run as it stops the desktop's: the error thrown deep in the
// loading reaches the run's report through every frame between, the page logs the
// desktop's message, and the run exits with the desktop's code.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openPage, start, waitForMessage } from './harness.mjs';

let web;
before(async () => { web = await start(); });
after(async () => { await web?.stop(); });

test('a scene that does not exist ends the run with its error and exit code 1', async () => {
    const { page, seen } = await openPage(web.browser);
    await page.goto(web.url('?scene=NoSuchScene&frames=3&store=failures'));
    assert.equal(await waitForMessage(seen, /^stratoblast: exit/), 'stratoblast: exit 1');
    assert.deepEqual(seen.errors, ['stratoblast: error: /game/data/scenes/NoSuchScene.json: file not found']);
    await page.close();
});
