// A static file server for the web build: on the loopback address unless told a host.
//   node app/web/serve.mjs [folder] [port] [host]
// With host 0.0.0.0 a phone on the same network can open the page at one of the addresses
// printed at start.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

// `routes` maps a path to a handler(request, response) that answers instead of a file. The
// promise is rejected when the server cannot listen (the port is taken, the host is not ours).
export function serve(folder, port = 0, routes = {}, host = '127.0.0.1') {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400);
      response.end();
      return;
    }
    if (routes[name]) {
      routes[name](request, response);
      return;
    }
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

// The addresses other machines can reach a server listening on every interface at.
function networkAddresses() {
  return Object.values(os.networkInterfaces()).flat()
    .filter((entry) => entry && entry.family === 'IPv4' && !entry.internal)
    .map((entry) => entry.address);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] ?? 'build-web/web';
  const port = Number(process.argv[3] ?? 8080);
  const host = process.argv[4] ?? '127.0.0.1';
  try {
    const server = await serve(folder, port, {}, host);
    const bound = server.address().port;
    const hosts = host === '0.0.0.0' ? ['127.0.0.1', ...networkAddresses()] : [host];
    for (const address of hosts) console.log(`serving on http://${address}:${bound}/`);
  } catch (error) {
    const reason = error.code === 'EADDRINUSE' ? `port ${port} is taken (try another: ./dev serve PORT)`
      : error.code === 'EADDRNOTAVAIL' ? `${host} is not an address of this machine`
      : error.message;
    console.error(`serve: ${reason}`);
    process.exit(1);
  }
}
