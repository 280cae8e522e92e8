// Serves the staged page (build/web) to a browser: plain files with the types a browser
// insists on (application/wasm for WebAssembly's streaming compile), nothing outside the
// folder. Used by `scripts/web --serve` and by the browser tests.
//
//   node web/serve.mjs DIR [--port N] [--host ADDR]
//
// --host defaults to 127.0.0.1 (this machine only); --host 0.0.0.0 lets a phone on the same
// network in. --port 0 takes any free port. The address is printed on the first line.

import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

/// The file under `root` that `urlPath` names, or null when it names something outside it.
function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

/// Starts serving `dir`; resolves to the listening server once it takes connections.
export function startServer(dir, { host = '127.0.0.1', port = 8080 } = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    const send = (code, text) => {
      res.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(req.method === 'HEAD' ? undefined : text + '\n');
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(405, 'only GET and HEAD');
    const file = fileFor(root, req.url || '/');
    if (!file) return send(400, 'bad path');
    let info;
    try {
      info = await stat(file);
    } catch {
      return send(404, 'not found');
    }
    if (!info.isFile()) return send(404, 'not found');
    res.writeHead(200, {
      'Content-Type': TYPES[extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': info.size,
      // The browser asks again each time: the service worker is what keeps the files offline.
      'Cache-Control': 'no-cache',
      'Last-Modified': info.mtime.toUTCString(),
    });
    if (req.method === 'HEAD') return res.end();
    createReadStream(file).on('error', () => res.destroy()).pipe(res);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => {
      server.off('error', fail);
      ok(server);
    });
  });
}

function usage(why) {
  console.error(`serve.mjs: ${why}\nusage: node web/serve.mjs DIR [--port N] [--host ADDR]`);
  process.exit(2);
}

async function main(argv) {
  let dir = null;
  const options = {};
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--port' || a === '--host') {
      const v = argv[++i];
      if (v === undefined) usage(`${a} needs a value`);
      if (a === '--port') {
        if (!/^\d+$/.test(v) || Number(v) > 65535) usage(`${v} is not a port from 0 to 65535`);
        options.port = Number(v);
      } else {
        options.host = v;
      }
    } else if (a.startsWith('-') || dir !== null) {
      usage(`unknown argument ${a}`);
    } else {
      dir = a;
    }
  }
  if (dir === null) usage('no folder given');
  try {
    if (!(await stat(join(dir, 'index.html'))).isFile()) throw new Error();
  } catch {
    usage(`${dir} holds no index.html: build the page first (scripts/web)`);
  }
  let server;
  try {
    server = await startServer(dir, options);
  } catch (e) {
    usage(`cannot listen: ${e.message}`);
  }
  const { address, port } = server.address();
  const shown = address.includes(':') ? `[${address}]` : address;
  console.log(`Serving ${resolve(dir)} at http://${shown}:${port}/ (Ctrl+C stops)`);
  if (address === '0.0.0.0' || address === '::') {
    // The addresses a phone on the same network can open.
    for (const list of Object.values(networkInterfaces()))
      for (const n of list || [])
        if (!n.internal && n.family === 'IPv4') console.log(`  on the network: http://${n.address}:${port}/`);
  }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
