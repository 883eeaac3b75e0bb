// The web edition in headless Chromium (Debian's, driven by playwright-core):
// the page loads; M_Ed = 5000 turns the verdict red, and undo turns it back;
// each fixture opened gives velmor-report's text and PDF; save, open and save
// again gives the same bytes, those of velmor-report --save; a partial file
// shows its warning; a reload keeps the project. Writes a screenshot of the
// failing project at 1366 × 768 into BUILD_WEB/screenshots.
//   node browser.mjs BUILD_WEB VELMOR_REPORT FIXTURES_DIR
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';

const [site, exporter, fixtures] = process.argv.slice(2);
// Skipped (77) until scripts/build-web has built the page and installed the driver.
if (!existsSync(join(site, 'index.html'))) {
  console.log(`no ${site}/index.html: scripts/build-web builds it`);
  process.exit(77);
}
const { chromium } = await import('playwright-core').catch(() => {
  console.log('no playwright-core: scripts/build-web installs it');
  process.exit(77);
});
const EPOCH = '1700000000';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.ttf': 'font/ttf' };
const server = createServer((request, response) => {
  const path = join(site, decodeURIComponent(new URL(request.url, 'http://x').pathname));
  try {
    const body = readFileSync(path.endsWith('/') ? join(path, 'index.html') : path);
    response.writeHead(200, { 'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
}).listen(0, '127.0.0.1');
await new Promise((done) => server.on('listening', done));
const address = `http://127.0.0.1:${server.address().port}/index.html?time=${EPOCH}`;

const tmp = mkdtempSync(join(tmpdir(), 'velmor-web-'));
let failures = 0;
function Check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures += 1;
}
// velmor-report's output for a project, as bytes.
function Exported(project, extension) {
  const out = join(tmp, `expected.${extension}`);
  execFileSync(exporter, [...(project ? [project] : []), '-o', out],
               { env: { ...process.env, SOURCE_DATE_EPOCH: EPOCH, XDG_CONFIG_HOME: join(tmp, 'config') } });
  return readFileSync(out);
}

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                        args: ['--no-sandbox', '--disable-gpu'] });
try {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, locale: 'et-EE',
                                             acceptDownloads: true });
  const page = await context.newPage();
  page.on('pageerror', (error) => Check(false, `no error on the page: ${error.message}`));
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  const badge = page.locator('#badge');
  Check((await badge.textContent()).includes('Korras!'), 'the new project passes');
  Check(await page.locator('.page svg').count() >= 1, 'the report is drawn');

  const Download = async (button) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    return readFileSync(await download.path());
  };
  // Opens a file through the picker and waits until the page has shown it.
  const Open = async (name, buffer) => {
    const opened = await page.evaluate(() => Number(document.body.dataset.opened ?? 0));
    await page.setInputFiles('#file', { name, mimeType: 'application/octet-stream', buffer });
    await page.waitForFunction((n) => Number(document.body.dataset.opened ?? 0) > n, opened);
  };

  await page.fill('input[name="m_MEd"]', '5000');
  Check((await badge.getAttribute('class')) === 'failed' &&
        (await badge.textContent()).includes('Ei rahulda!'), 'M_Ed = 5000 turns the verdict red');
  await page.locator('#report').evaluate((r) => { r.scrollTop = 0; });
  mkdirSync(join(site, 'screenshots'), { recursive: true });
  await page.screenshot({ path: join(site, 'screenshots', 'failing-1366x768.png') });
  await page.fill('input[name="m_fck"]', '-3');
  Check((await page.locator('#reason-m_fck').textContent()).length > 0, 'a refused value shows its reason');
  await page.click('#undo');
  Check((await badge.getAttribute('class')) === 'passed', 'undo brings the passing project back');

  const projects = readdirSync(fixtures).filter((f) => f.endsWith('.vlm')).sort();
  for (const name of projects) {
    const path = join(fixtures, name);
    await Open(name, readFileSync(path));
    Check((await Download('#text')).equals(Exported(path, 'txt')), `${name}: the text export is velmor-report's`);
    Check((await Download('#pdf')).equals(Exported(path, 'pdf')), `${name}: the PDF is velmor-report's`);
  }

  await Open('b1.vlm', readFileSync(join(fixtures, projects[0])));
  const saved = await Download('#save');
  await Open('b1.vlm', saved);
  Check((await Download('#save')).equals(saved), 'save, open and save again gives the same bytes');
  execFileSync(exporter, [join(fixtures, projects[0]), '--save', join(tmp, 'b1.vlm'), '-o', join(tmp, 'x.txt')]);
  Check(saved.equals(readFileSync(join(tmp, 'b1.vlm'))), 'the saved file is velmor-report --save\'s');

  const whole = readFileSync(join(fixtures, projects[0]));
  await Open('part.vlm', whole.subarray(0, whole.length / 2));
  Check((await page.locator('#warning').textContent()).includes('part.vlm'), 'a partial file shows its warning');
  const before = await Download('#save');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  Check((await Download('#save')).equals(before), 'a reload keeps the open project');
} finally {
  await browser.close();
  server.close();
}
process.exit(failures === 0 ? 0 : 1);
