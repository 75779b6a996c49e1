// The page around the game. It turns the query string into the game's command line, mounts
// the record store in IndexedDB and loads it before the game starts, fetches an input
// script, shows the loading and any failure, unlocks the sound at the first tap, counts
// the times the page is left, opens links in new tabs, and registers the service worker.
// The game asks for these through `Module.page` (runtime/src/platform/web/WebPage.cpp).
'use strict';

(function () {
    const query = new URLSearchParams(location.search);
    const message = document.getElementById('message');
    const status = document.getElementById('status');
    const bar = document.querySelector('#progress > div');

    function fail(text) {
        message.textContent = text;
        status.classList.add('failed');
        bar.parentElement.hidden = true;
        console.error('stratoblast: ' + text);
    }

    function hasWebGL() {
        try {
            const canvas = document.createElement('canvas');
            return !!(canvas.getContext('webgl') || canvas.getContext('experimental-webgl'));
        } catch (error) {
            return false;
        }
    }

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        fail('Stratoblast needs WebAssembly, which this browser does not offer.');
        return;
    }
    if (!hasWebGL()) {
        fail('Stratoblast needs WebGL, which this browser does not offer or has turned off.');
        return;
    }

    // The command line's options that the query string may give, as --NAME VALUE, and the
    // flags, as --NAME; dump=console writes the dump to the console, a line a message.
    const valued = ['seed', 'dt', 'frames', 'scene', 'difficulty', 'stage', 'window', 'exit-on-scene',
                    'dump-every', 'dump-frames', 'dump-tags'];
    const flags = ['autopilot', 'invincible', 'headless'];
    const page = ['input', 'dump', 'store'];

    const args = ['--data', '/game/data'];
    for (const [name, value] of query) {
        if (valued.includes(name)) {
            args.push('--' + name, value);
        } else if (flags.includes(name)) {
            if (value !== '0' && value !== 'false') args.push('--' + name);
        } else if (!page.includes(name)) {
            console.warn('stratoblast: ignoring the unknown option ' + name);
        }
    }
    if (query.has('dump')) {
        if (query.get('dump') === 'console') {
            args.push('--dump', '-');
        } else {
            console.warn('stratoblast: dump=' + query.get('dump') + ' is not known; only dump=console is');
        }
    }

    // Each store is its own IndexedDB database (named after its folder), so that runs given
    // different names keep their records apart.
    let storeName = query.get('store') || 'records';
    if (!/^[A-Za-z0-9_-]{1,64}$/.test(storeName)) {
        console.warn('stratoblast: store=' + storeName + ' is not a name of letters, digits, _ and -; using "records"');
        storeName = 'records';
    }
    const storeFolder = '/records/' + storeName;
    args.push('--save-dir', storeFolder);

    // The records are written through one sync at a time; a save made meanwhile follows.
    // Once the browser has committed every save asked for, the console says so: from then
    // on a closed tab or a killed browser keeps them.
    let syncing = false;
    let syncAgain = false;
    let storeRefused = false;
    let storeMounted = false;
    function keepRecords() {
        if (!storeMounted) return;
        if (syncing) {
            syncAgain = true;
            return;
        }
        syncing = true;
        FS.syncfs(false, (error) => {
            syncing = false;
            if (error) reportStore('cannot keep the records in this browser', error);
            if (syncAgain) {
                syncAgain = false;
                keepRecords();
            } else if (!error) {
                console.info('stratoblast: records kept');
            }
        });
    }
    function reportStore(what, error) {
        if (storeRefused) return;
        storeRefused = true;
        console.warn('stratoblast: ' + what + ' (' + (error && error.message || error) +
                     '); the game plays on, and its records last until the page closes');
    }

    function loadStore() {
        FS.mkdirTree(storeFolder);
        if (!window.indexedDB) {
            reportStore('the browser refuses the record store', 'it offers no IndexedDB');
            return;
        }
        try {
            FS.mount(IDBFS, {}, storeFolder);
            storeMounted = true;
        } catch (error) {
            reportStore('the browser refuses the record store', error);
            return;
        }
        Module.addRunDependency('records');
        try {
            FS.syncfs(true, (error) => {
                if (error) reportStore('the browser refuses the record store', error);
                Module.removeRunDependency('records');
            });
        } catch (error) {
            reportStore('the browser refuses the record store', error);
            Module.removeRunDependency('records');
        }
    }

    // Sound may only start after a gesture: the first tap, click or key anywhere resumes
    // the audio that SDL opened, and the music starts from there.
    const gestures = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown', 'click'];
    function unlockSound() {
        const audio = Module.SDL2 && Module.SDL2.audioContext;
        if (!audio || audio.state === 'running') {
            if (audio) gestures.forEach((name) => document.removeEventListener(name, unlockSound, true));
            return;
        }
        audio.resume();
    }
    gestures.forEach((name) => document.addEventListener(name, unlockSound, true));

    const started = performance.now();
    let timesLeft = 0;
    addEventListener('pagehide', () => { timesLeft += 1; });

    window.Module = {
        arguments: args,
        canvas: document.getElementById('canvas'),
        print: (line) => console.log(line),
        // The game's warnings are the desktop's stderr; its errors are errors.
        printErr: (line) => (/^stratoblast: error/.test(line) ? console.error : console.warn)(line),
        preRun: [loadStore],
        setStatus: (text) => {
            const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
            if (progress) bar.style.width = (100 * progress[1] / progress[2]) + '%';
        },
        onExit: (code) => console.log('stratoblast: exit ' + code),
        onAbort: (reason) => fail('The game stopped: ' + reason),
        page: {
            canvasSize: () => {
                const box = Module.canvas.getBoundingClientRect();
                return [box.width, box.height];
            },
            get timesLeft() { return timesLeft; },
            // With noopener the browser hands back no window, opened or not: it decides.
            openTab: (url) => {
                window.open(url, '_blank', 'noopener,noreferrer');
                return true;
            },
            keepRecords,
            // The game's own cost of its frames so far, the browser's drawing aside.
            frameCost: { milliseconds: 0, frames: 0 },
            frameStepped: (milliseconds) => {
                Module.page.frameCost.milliseconds += milliseconds;
                Module.page.frameCost.frames += 1;
            },
            firstFrameShown: () => {
                status.hidden = true;
                Module.page.firstFrameMs = performance.now() - started;
                console.info('stratoblast: first frame after ' + Math.round(performance.now()) + ' ms');
            },
        },
    };

    function loadGame() {
        const script = document.createElement('script');
        script.src = 'stratoblast.js';
        script.onerror = () => fail('The game could not be loaded; check the connection and reload.');
        document.body.appendChild(script);
    }

    // An input script comes from this site only, and is read before the game starts.
    const input = query.get('input');
    if (input !== null) {
        const url = new URL(input, location.href);
        if (url.origin !== location.origin) {
            fail('input=' + input + ' is not on this site');
            console.log('stratoblast: exit 1');
            return;
        }
        fetch(url).then((response) => {
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            return response.text();
        }).then((text) => {
            Module.preRun.push(() => {
                FS.mkdirTree('/automation');
                FS.writeFile('/automation/input.jsonl', text);
            });
            args.push('--input', '/automation/input.jsonl');
            loadGame();
        }).catch((error) => {
            fail('cannot read the input script ' + input + ' (' + error.message + ')');
            console.log('stratoblast: exit 1');
        });
    } else {
        loadGame();
    }

    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
        navigator.serviceWorker.register('sw.js').catch((error) =>
            console.warn('stratoblast: playing offline is not available (' + error.message + ')'));
    }
})();
