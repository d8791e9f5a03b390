// A small static server for the web build: the files of one folder on 127.0.0.1, with the types
// a browser insists on (.wasm as application/wasm), revalidated on every use (no-cache with an
// ETag, answered 304 when unchanged, as common static servers do), and optional gzip so a first
// visit's transfer can be measured as a server would send it. It can stop and start again on the
// same port, to test the game offline.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

export class StaticServer {
  constructor(root, { gzip = false } = {}) {
    this.root = resolve(root);
    this.gzip = gzip;
    this.port = 0;
    this.server = null;
    this.sent = []; // [path, bytes on the wire]
  }

  async start() {
    this.server = createServer((request, response) => this.serve(request, response));
    await new Promise((resolve, reject) => {
      this.server.once("error", reject);
      this.server.listen(this.port, "127.0.0.1", resolve);
    });
    this.port = this.server.address().port;
    return this;
  }

  get url() {
    return `http://127.0.0.1:${this.port}/`;
  }

  async stop() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }

  async serve(request, response) {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    // Only files inside the root: a "..", however spelled, is refused.
    const file = normalize(join(this.root, path));
    if (file !== this.root && !file.startsWith(this.root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body, info;
    try {
      info = await stat(file);
      if (!info.isFile()) throw new Error("not a file");
      body = await readFile(file);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
      return;
    }
    // Validators, as any static server sends: a browser that has the file asks and gets a 304.
    const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
    const headers = {
      "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: tag,
    };
    if (request.headers["if-none-match"] === tag) {
      this.sent.push([path, 0]);
      response.writeHead(304, headers).end();
      return;
    }
    if (this.gzip && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      body = gzipSync(body, { level: 9 });
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    this.sent.push([path, body.length]);
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  }
}
