// A static web server for the web version, on loopback only: the site's files with their
// types, compressed with gzip for a browser that asks (as any real host would send them),
// and never cached by the browser itself, so that a rebuilt game is what the next load gets
// (the service worker keeps its own copies). The page is cross-origin isolated, as the game
// needs nothing from elsewhere: its timers then measure to the microsecond (the benchmark
// times single frames). Also the browser tests' server, which adds folders of its own under
// other paths (their input scripts).
//
// node tools/web/serve.mjs SITE [PORT]
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { createGzip } from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.jsonl': 'application/x-ndjson',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
};

// Files whose bytes gain from gzip; the rest (PNG) are sent as they are.
const compressible = new Set(['.html', '.js', '.mjs', '.json', '.jsonl', '.webmanifest', '.wasm', '.data']);

/// Serves `root` at / and each folder of `mounts` ({'/prefix/': folder}) at its prefix, on
/// 127.0.0.1:`port` (0 picks a free port). Resolves to the listening server.
export function serve(root, port = 0, mounts = {}) {
    const server = createServer(async (request, response) => {
        try {
            const url = new URL(request.url, 'http://127.0.0.1');
            let folder = root;
            let rest = decodeURIComponent(url.pathname);
            for (const [prefix, mounted] of Object.entries(mounts)) {
                if (rest.startsWith(prefix)) {
                    folder = mounted;
                    rest = rest.slice(prefix.length - 1);
                    break;
                }
            }
            if (rest.endsWith('/')) rest += 'index.html';
            const file = path.resolve(folder, '.' + path.posix.normalize(rest));
            if (!file.startsWith(path.resolve(folder) + path.sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
            const stat = await fs.stat(file);
            if (!stat.isFile()) throw Object.assign(new Error(), { code: 'ENOENT' });
            const extension = path.extname(file);
            const headers = {
                'Content-Type': types[extension] || 'application/octet-stream',
                'Cache-Control': 'no-cache',
                'Cross-Origin-Opener-Policy': 'same-origin',
                'Cross-Origin-Embedder-Policy': 'require-corp',
            };
            const gzip = compressible.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
            if (gzip) {
                headers['Content-Encoding'] = 'gzip';
                headers['Vary'] = 'Accept-Encoding';
            } else {
                headers['Content-Length'] = stat.size;
            }
            response.writeHead(200, headers);
            if (request.method === 'HEAD') return response.end();
            const body = createReadStream(file);
            (gzip ? body.pipe(createGzip({ level: 6 })) : body).pipe(response);
        } catch (error) {
            response.writeHead(error.code === 'ENOENT' ? 404 : 500, { 'Content-Type': 'text/plain' });
            response.end(error.code === 'ENOENT' ? 'not found\n' : 'server error\n');
        }
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => resolve(server));
    });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [site, port = '8000'] = process.argv.slice(2);
    if (!site) {
        console.error('usage: node tools/web/serve.mjs SITE [PORT]');
        process.exit(2);
    }
    const server = await serve(path.resolve(site), Number(port));
    console.error(`serving ${site} at http://127.0.0.1:${server.address().port}/`);
}
