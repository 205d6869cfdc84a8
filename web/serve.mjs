// Serves a page folder on this machine as a web server must serve the game
// (docs/web-server.md): the right types, the pre-compressed copies that
// web/finish_page.mjs made (brotli, else gzip) to browsers that take them,
// and revalidation rather than a stale copy.
//   node web/serve.mjs FOLDER [PORT]      (8016 when left out)
// The browser test imports serve() and serves on a free port.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};

// Starts serving `folder` on 127.0.0.1; resolves with the server once it listens.
export function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const name = decodeURIComponent(url.pathname) === '/' ? '/dressup.html'
                                                          : decodeURIComponent(url.pathname);
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    const accepted = request.headers['accept-encoding'] || '';
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Vary': 'Accept-Encoding',
      // The files keep their names from build to build: ask every time.
      'Cache-Control': 'no-cache',
    };
    let sent = file;
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (new RegExp(`\\b${encoding}\\b`).test(accepted) && fs.existsSync(file + suffix)) {
        sent = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    const stat = fs.statSync(sent);
    headers['Last-Modified'] = stat.mtime.toUTCString();
    headers['ETag'] = `"${stat.size.toString(16)}-${stat.mtimeMs.toString(16)}"`;
    if (request.headers['if-none-match'] === headers['ETag']) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(sent).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8016'] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log(`Open http://127.0.0.1:${server.address().port}/dressup.html (Ctrl-C stops the server)`);
}
