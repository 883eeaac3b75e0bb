// The web edition's budgets (docs/performance.md), measured in headless
// Chromium from a local server: the first full paint of the default project
// with a cold cache, keystroke to repainted report (p90), and the bytes the
// page transfers, raw and gzip-compressed, fonts included.
//   node bench/web-budgets.mjs [BUILD_WEB] [RUNS]   (after scripts/build-web)
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';

const require = createRequire(new URL('../web/tests/', import.meta.url));
const { chromium } = require('playwright-core');
const site = process.argv[2] ?? 'build-web';
const runs = Number(process.argv[3] ?? 7);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.ttf': 'font/ttf' };
let raw = 0, packed = 0;
const server = createServer((request, response) => {
  const path = join(site, new URL(request.url, 'http://x').pathname);
  try {
    const body = readFileSync(path);
    raw += body.length;
    packed += gzipSync(body, { level: 9 }).length;
    response.writeHead(200, { 'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
}).listen(0, '127.0.0.1');
await new Promise((done) => server.on('listening', done));
const address = `http://127.0.0.1:${server.address().port}/index.html`;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const p90 = (v) => [...v].sort((a, b) => a - b)[Math.ceil(v.length * 0.9) - 1];
const nextFrame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
const paints = [], keystrokes = [];
for (let run = 0; run < runs; ++run) {
  raw = packed = 0;
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });  // a cold cache
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  paints.push(await page.evaluate(`(${nextFrame})().then(() => performance.now())`));
  for (let i = 0; i < 20; ++i) {
    keystrokes.push(await page.evaluate(async ([value, frame]) => {
      const box = document.querySelector('input[name="m_MEd"]');
      const start = performance.now();
      box.value = String(value);
      box.dispatchEvent(new Event('input'));
      await eval(frame)();
      return performance.now() - start;
    }, [400 + 10 * i, `(${nextFrame})`]));
  }
  await context.close();
}
await browser.close();
server.close();
console.log(`first full paint, cold cache: median ${median(paints).toFixed(0)} ms (max ${Math.max(...paints).toFixed(0)} ms; budget 1000 ms)`);
console.log(`keystroke to repainted report: p90 ${p90(keystrokes).toFixed(1)} ms, median ${median(keystrokes).toFixed(1)} ms (budget p90 50 ms)`);
console.log(`transferred: ${(raw / 1e6).toFixed(2)} MB raw, ${(packed / 1e6).toFixed(2)} MB gzip-compressed (budget 3 MB compressed)`);
