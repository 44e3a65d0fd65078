// A static web server on 127.0.0.1 for the built folder, as any server would
// serve it, with a log of every request it answers. options.port serves on a
// given port, as the same site again after a stop (the same origin, which
// keeps the same service worker); by default any free port.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.ico': 'image/x-icon',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

export async function serveFolder(folder, options = {}) {
    const requests = [];
    const server = http.createServer(async (request, response) => {
        requests.push(request.url);
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
        if (!file.startsWith(folder + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await fs.readFile(file);
            response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(options.port ?? 0, '127.0.0.1', resolve);
    });
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}/`,
        port,
        requests,
        // Gone at once, as a server that stops: the browser's kept-alive
        // connections would otherwise hold it open.
        close: () => new Promise((resolve) => {
            server.close(resolve);
            server.closeAllConnections();
        }),
    };
}
