// Serves the web build on the loopback address: scripts/web runs it, and the browser tests import it.
// A file goes out as the copy that the build compressed beside it (name.br, name.gz) when the browser takes that
// encoding, with an ETag of its content, so that a returning browser keeps what it has and downloads only what
// changed. The server counts what it sends, which the tests weigh.
// usage: node scripts/web-server.mjs FOLDER [PORT]

import {createHash} from 'node:crypto';
import {createReadStream, readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// The compressed copies the build writes, best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];

function fileSize(file) {
  try {
    const stat = statSync(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

// The content's hash, read again only when the file changed.
const tags = new Map();
function entityTag(file, stat) {
  const known = tags.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known.tag;
  const tag = createHash('sha256').update(readFileSync(file)).digest('base64url').slice(0, 22);
  tags.set(file, {mtimeMs: stat.mtimeMs, size: stat.size, tag});
  return tag;
}

function accepted(request) {
  const header = String(request.headers['accept-encoding'] || '');
  const taken = new Set();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().split(';');
    if (!parameters.some((p) => /^\s*q=0(\.0*)?\s*$/.test(p))) taken.add(name.trim().toLowerCase());
  }
  return taken;
}

// Which file answers the request: the path inside the folder, or nothing.
function resolve(base, request) {
  let wanted;
  try {
    wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  const file = path.resolve(base, '.' + (wanted.endsWith('/') ? wanted + 'index.html' : wanted));
  return file.startsWith(base + path.sep) ? file : null;
}

// Starts serving `folder` on `port` (0: any free one). `sent()` is the bytes sent so far, headers included.
export function serve(folder, port = 0) {
  const base = path.resolve(folder);
  const server = createServer((request, response) => {
    const file = resolve(base, request);
    const stat = file && fileSize(file);
    if (!stat || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(stat ? 405 : 404).end();
      return;
    }
    const taken = accepted(request);
    const [encoding, suffix] = encodings.find(([name, suffix]) => taken.has(name) && fileSize(file + suffix)) || [];
    const body = encoding ? file + suffix : file;
    const tag = `"${entityTag(file, stat)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      // Kept, but asked about again on every visit: a new build takes effect at the next load.
      'Cache-Control': 'no-cache',
      'ETag': tag,
      'Vary': 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const matches = String(request.headers['if-none-match'] || '').split(',').map((t) => t.trim());
    if (matches.includes(tag) || matches.includes('*')) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = fileSize(body).size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(body).pipe(response);
  });
  // Every byte that leaves, headers and all, as the browser's network carries it.
  let closed = 0;
  const open = new Set();
  server.on('connection', (socket) => {
    open.add(socket);
    socket.on('close', () => {
      open.delete(socket);
      closed += socket.bytesWritten;
    });
  });
  const sent = () => [...open].reduce((total, socket) => total + socket.bytesWritten, closed);
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve({
      server,
      address: `http://127.0.0.1:${server.address().port}`,
      sent,
    }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node scripts/web-server.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const {address} = await serve(folder, Number(port));
  console.log(`Marrowick is at ${address}/  (Ctrl+C stops the server)`);
}
