// The web edition's budgets (docs/performance.md), measured in headless
// Chromium from a local server: the first full paint of the default project
// with a cold cache, keystroke to repainted report (p90), and the bytes the
// page transfers as scripts/web sends them (compressed), fonts included.
//   node bench/web-budgets.mjs [BUILD_WEB] [RUNS]   (after scripts/build-web)
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { createInterface } from 'node:readline';

const require = createRequire(new URL('../web/tests/', import.meta.url));
const { chromium } = require('playwright-core');
const site = process.argv[2] ?? 'build-web';
const runs = Number(process.argv[3] ?? 7);
// The server scripts/web runs, on a free port: it sends the files compressed.
const server = spawn('python3', [new URL('../scripts/web-server.py', import.meta.url).pathname, site, '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const { value: line } = await createInterface({ input: server.stdout })[Symbol.asyncIterator]().next();
const address = `${line.match(/http:\S+/)[0]}index.html`;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const p90 = (v) => [...v].sort((a, b) => a - b)[Math.ceil(v.length * 0.9) - 1];
const nextFrame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
const paints = [], keystrokes = [];
let raw = 0, packed = 0;
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });  // a cold cache
  const page = await context.newPage();
  // The page itself notes the frame after its report is in place, so the
  // figure holds none of the driver's own delays.
  await page.addInitScript(`new MutationObserver((changes, watch) => {
    if (document.body?.dataset.ready !== 'true') return;
    watch.disconnect();
    (${nextFrame})().then(() => { window.firstFullPaint = performance.now(); });
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] })`);
  await page.goto(address);
  await page.waitForFunction(() => window.firstFullPaint !== undefined);
  paints.push(await page.evaluate(() => window.firstFullPaint));
  // What crossed the wire (encoded) and what the page received (decoded).
  [packed, raw] = await page.evaluate(() => performance.getEntries()
    .filter((e) => e.encodedBodySize !== undefined)
    .reduce(([p, r], e) => [p + e.encodedBodySize, r + e.decodedBodySize], [0, 0]));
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
server.kill();
console.log(`first full paint, cold cache: median ${median(paints).toFixed(0)} ms (max ${Math.max(...paints).toFixed(0)} ms; budget 1000 ms)`);
console.log(`keystroke to repainted report: p90 ${p90(keystrokes).toFixed(1)} ms, median ${median(keystrokes).toFixed(1)} ms (budget p90 50 ms)`);
console.log(`transferred: ${(raw / 1e6).toFixed(2)} MB decoded, ${(packed / 1e6).toFixed(2)} MB as sent (budget 3 MB compressed)`);
