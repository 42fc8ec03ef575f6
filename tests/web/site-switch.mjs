// SPDX-License-Identifier: GPL-3.0-or-later
// One address for several versions of the web site, as a school's server
// is one address for each version it is given: every site is served by the
// project's own server (scripts/web/serve-site.py, with its compressed
// copies), and a front on a fixed port passes each request to the site of
// the moment. The front can also break the .wasm off halfway, as a
// connection that drops does.
import http from 'node:http';
import path from 'node:path';
import { spawn } from 'node:child_process';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// Serves SITE_DIR with serve-site.py; resolves to { address, stop }.
function serveSite(siteDir) {
    const server = spawn('python3', ['-u', path.join(root, 'scripts/web/serve-site.py'), siteDir],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.stdout.on('data', (data) => {
            const address = String(data).match(/http:\/\/[^/\s]+/);
            if (address) resolve({ address: address[0], stop: () => server.kill() });
        });
    });
}

// The front: { address, show(siteDir), cutWasm, requests, bodies, close() }.
// requests lists each path asked for; bodies each path answered with a
// body (not "not modified", no error).
export async function siteSwitch() {
    const sites = new Map();
    let current = null;
    const front = {
        cutWasm: false,
        requests: [],
        bodies: [],
        async show(siteDir) {
            if (!sites.has(siteDir)) sites.set(siteDir, await serveSite(siteDir));
            current = sites.get(siteDir);
        },
    };
    const server = http.createServer((request, response) => {
        front.requests.push(request.url);
        const backend = new URL(current.address);
        const passed = http.request({ host: backend.hostname, port: backend.port, path: request.url,
                                      method: request.method, headers: request.headers }, (answer) => {
            response.writeHead(answer.statusCode, answer.headers);
            if (answer.statusCode === 200) front.bodies.push(request.url);
            const length = Number(answer.headers['content-length']);
            if (!(front.cutWasm && request.url.endsWith('.wasm') && length > 0)) {
                answer.pipe(response);
                return;
            }
            // Half of the bytes announced, then the connection drops.
            const half = Math.floor(length / 2);
            let sent = 0;
            answer.on('data', (piece) => {
                if (sent >= half) return;
                const part = piece.subarray(0, half - sent);
                sent += part.length;
                if (sent < half) {
                    response.write(part);
                    return;
                }
                answer.destroy();
                response.write(part, () => response.socket.destroy());
            });
        });
        passed.on('error', () => response.destroy());
        request.pipe(passed);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    front.address = `http://127.0.0.1:${server.address().port}/`;
    front.close = async () => {
        const closed = new Promise((resolve) => server.close(resolve));
        server.closeAllConnections();
        await closed;
        for (const site of sites.values()) site.stop();
    };
    return front;
}
