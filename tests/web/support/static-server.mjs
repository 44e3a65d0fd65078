// A static web server on 127.0.0.1 for the built folder, as any server would
// serve it, with a log of every request it answers.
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
};

export async function serveFolder(folder) {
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
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}
