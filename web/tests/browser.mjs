// The web edition in headless Chromium (Debian's, driven by playwright-core):
// the page loads; M_Ed = 5000 turns the verdict red, and undo turns it back;
// choosing a strength class sets f_ck, E_cm and the class as one step, and
// the class shown follows f_ck;
// the job texts and the bar-layer tables change the report as they change
// velmor-report's, a refused layer value says why; each fixture opened gives
// velmor-report's text and PDF, and with every block selected its
// --select all text; save, open and save again gives the same bytes, those
// of velmor-report --save; a partial file shows its warning; a reload keeps
// the project; without a fixed time the report prints the browser's local
// time. Writes a screenshot of the failing project at 1366 × 768 into
// BUILD_WEB/screenshots.
//   node browser.mjs BUILD_WEB VELMOR_REPORT FIXTURES_DIR
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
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
const home = `http://127.0.0.1:${server.address().port}/index.html`;
const address = `${home}?time=${EPOCH}`;

const tmp = mkdtempSync(join(tmpdir(), 'velmor-web-'));
let failures = 0;
function Check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures += 1;
}
// velmor-report's output for a project, as bytes.
function Exported(project, extension, options = []) {
  const out = join(tmp, `expected.${extension}`);
  execFileSync(exporter, [...(project ? [project] : []), ...options, '-o', out],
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

  // Chromium drops a page's downloads beyond ten in a second: the checks
  // keep under that.
  const lastDownloads = [];
  const Download = async (button) => {
    if (lastDownloads.length === 10) {
      await page.waitForTimeout(Math.max(0, lastDownloads.shift() + 1100 - Date.now()));
    }
    lastDownloads.push(Date.now());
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
  for (const pane of ['#report', '#panel']) await page.locator(pane).evaluate((p) => { p.scrollTop = 0; });
  mkdirSync(join(site, 'screenshots'), { recursive: true });
  await page.screenshot({ path: join(site, 'screenshots', 'failing-1366x768.png') });
  await page.fill('input[name="m_fck"]', '-3');
  Check((await page.locator('#reason-m_fck').textContent()).length > 0, 'a refused value shows its reason');
  await page.click('#undo');
  Check((await badge.getAttribute('class')) === 'passed', 'undo brings the passing project back');

  // The strength class. EN 1992-1-1 Table 3.1: C40/50 has f_ck = 40 MPa and
  // E_cm = 35 GPa, C30/37 30 MPa and 33 GPa; they stand at places 6 and 4 of
  // the class table. C30/37 after C40/50 and f_ck = 31 gives back the new
  // project (30, 33000, 4) in full.
  const strength = 'select[name="m_concreteClass"]';
  const shownClass = () => page.$eval(strength, (select) => select.selectedOptions[0].text);
  const concrete = async () => {
    const { m_fck, m_Ecm, m_concreteClass } = JSON.parse(await Download('#json')).inputs;
    return `${m_fck} ${m_Ecm} ${m_concreteClass}`;
  };
  await page.selectOption(strength, { label: 'C40/50' });
  Check(await concrete() === '40 35000 6', 'choosing C40/50 sets its f_ck, E_cm and place');
  await page.selectOption(strength, { label: '—' });
  Check(await shownClass() === 'C40/50' && await concrete() === '40 35000 6',
        'choosing "—" sets nothing and the class of f_ck stays shown');
  await page.fill('input[name="m_fck"]', '31');
  Check(await shownClass() === '—' && await concrete() === '31 35000 6', 'f_ck = 31 shows "—" and changes nothing else');
  await page.selectOption(strength, { label: 'C30/37' });
  const newProject = join(tmp, 'new.vlm');
  execFileSync(exporter, ['--save', newProject, '-o', join(tmp, 'new.txt')]);
  Check(await concrete() === '30 33000 4' && (await Download('#save')).equals(readFileSync(newProject)) &&
        (await Download('#text')).equals(Exported(null, 'txt')),
        'choosing C30/37 gives velmor-report\'s file and text of a project with f_ck 30, E_cm 33000, class 4');
  await page.click('#undo');
  Check(await shownClass() === '—' && await concrete() === '31 35000 6' &&
        await page.inputValue('input[name="m_fck"]') === '31' && await page.inputValue('input[name="m_Ecm"]') === '35000',
        'one undo brings f_ck, E_cm and the class back at once');
  await page.click('#redo');
  Check(await shownClass() === 'C30/37', 'redo shows C30/37 again');

  // A job text and a cell of the tension bars' table (6 Ø24 in row 1 become
  // 4): the page's report is the exporter's of the project the page saves.
  const unchanged = await Download('#text');
  await page.fill('input[name="m_jobTitle"]', 'Sild 2');
  await page.fill('input[name="m_tension[1].barCount"]', '4');
  const { inputs } = JSON.parse(await Download('#json'));
  Check(inputs.m_jobTitle === 'Sild 2' && inputs.m_tension[1].barCount === 4,
        'a text and a layer cell are named by their keys in the JSON export\'s inputs');
  const edited = join(tmp, 'edited.vlm');
  writeFileSync(edited, await Download('#save'));
  const text = await Download('#text');
  Check(!text.equals(unchanged) && text.equals(Exported(edited, 'txt')),
        'the edited text and layer give velmor-report\'s text for the same project');
  // A negative diameter is refused with its reason, and leaving the box puts 0 back.
  const cell = 'm_compression[2].diameter';
  await page.click('button[data-table="m_compression"]');
  await page.fill(`input[name="${cell}"]`, '-5');
  const reason = await page.locator(`[id="reason-${cell}"]`).textContent();
  Check(reason === 'Survearmatuur, kiht 2, Ø ei tohi olla negatiivne.' &&
        (await Download('#save')).equals(readFileSync(edited)), 'a refused layer value shows its reason and changes nothing');
  await page.locator(`input[name="${cell}"]`).blur();
  Check(await page.inputValue(`input[name="${cell}"]`) === '20' &&
        await page.locator(`[id="reason-${cell}"]`).textContent() === '', 'leaving a refused box puts the project\'s value back');

  const projects = readdirSync(fixtures).filter((f) => f.endsWith('.vlm')).sort();
  for (const name of projects) {
    const path = join(fixtures, name);
    await Open(name, readFileSync(path));
    Check((await Download('#text')).equals(Exported(path, 'txt')), `${name}: the text export is velmor-report's`);
    Check((await Download('#pdf')).equals(Exported(path, 'pdf')), `${name}: the PDF is velmor-report's`);
  }

  // "Vali kõik" clears and ticks every block: the reports of velmor-report
  // --select none and --select all (the fixture has every block ticked).
  const first = join(fixtures, projects[0]);
  await Open(projects[0], readFileSync(first));
  const ticked = () => page.locator('#panel input[type="checkbox"]:checked').count();
  await page.uncheck('input[name="m_showAll"]');
  Check(await ticked() === 0 && (await Download('#text')).equals(Exported(first, 'txt', ['--select', 'none'])),
        'clearing "Vali kõik" clears every block: velmor-report --select none\'s text');
  await page.check('input[name="m_showAll"]');
  Check(await ticked() === 9 && (await Download('#text')).equals(Exported(first, 'txt', ['--select', 'all'])),
        'ticking "Vali kõik" selects every block: velmor-report --select all\'s text');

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

  // Without ?time= the footer prints the clock in the browser's time zone, as
  // the desktop prints the computer's local time (ctime's form).
  const zone = 'Pacific/Chatham';  // UTC+12:45 or +13:45, never the machine's
  const local = await browser.newContext({ timezoneId: zone, locale: 'et-EE', acceptDownloads: true });
  const clockPage = await local.newPage();
  const from = Math.floor(Date.now() / 1000);
  await clockPage.goto(home);
  await clockPage.waitForSelector('body[data-ready="true"]');
  const [download] = await Promise.all([clockPage.waitForEvent('download'), clockPage.click('#text')]);
  const printed = readFileSync(await download.path(), 'utf8');
  const to = Math.ceil(Date.now() / 1000);
  const Ctime = (seconds) => {
    const part = Object.fromEntries(new Intl.DateTimeFormat('en-US', {
      timeZone: zone, weekday: 'short', month: 'short', day: 'numeric', hour: '2-digit', minute: '2-digit',
      second: '2-digit', year: 'numeric', hourCycle: 'h23' }).formatToParts(new Date(seconds * 1000))
      .map(({ type, value }) => [type, value]));
    return `${part.weekday} ${part.month}${part.day.padStart(3)} ${part.hour}:${part.minute}:${part.second} ${part.year}`;
  };
  const times = Array.from({ length: to - from + 1 }, (_, i) => Ctime(from + i));
  Check(times.some((t) => printed.includes(t)), `the report prints the local time (${times[0]} … in ${zone})`);
  await local.close();
} finally {
  await browser.close();
  server.close();
}
process.exit(failures === 0 ? 0 : 1);
