// The web edition's page: the input panel, the report drawn from the core's
// SVG pages, the verdict, files in and out, undo and redo, and the project
// kept in the browser's storage.
import { Core } from './core.js';
import { Panel } from './panel.js';
import { FollowLocalTime } from './panel-core.js';
import { TEXTS } from './texts.js';

const STORED = 'velmor-project';
const $ = (id) => document.getElementById(id);

const core = await Core.Load();
performance.mark('core-loaded');
const time = new URLSearchParams(location.search).get('time');
core.SetPrintedTime(time !== null && /^\d+$/.test(time) ? Number(time) : -1);
FollowLocalTime(core);

let language = navigator.language?.toLowerCase().startsWith('et') ? 'et' : 'en';
let fileName = '';
let zoom = 1;
const undo = [], redo = [];
const panel = new Panel($('panel'), core, { texts: () => T(), changed: Changed });

function T() { return TEXTS[language]; }

function Restore() {
  const stored = localStorage.getItem(STORED);
  if (stored) {
    const { name, bytes } = JSON.parse(stored);
    fileName = name;
    core.Open(Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)), name);
  } else {
    core.Open(null);
  }
}

function Store() {
  const bytes = core.Save();
  let text = '';
  for (const b of bytes) text += String.fromCharCode(b);
  localStorage.setItem(STORED, JSON.stringify({ name: fileName, bytes: btoa(text) }));
}

// A change of the project from the panel: one step to undo.
function Changed(before) {
  undo.push(before);
  redo.length = 0;
  Store();
  Show();
}

// The SVG each page shows. A page drawn from an older report is stale until
// it comes near the view: a keystroke redraws only the pages in view, and of
// those only the ones whose SVG changed.
const drawn = [];
const stale = new Set(), near = new Set();
const pagesNear = new IntersectionObserver((entries) => {
  for (const entry of entries) {
    if (!entry.isIntersecting) {
      near.delete(entry.target);
      continue;
    }
    near.add(entry.target);
    DrawPage(entry.target);
  }
}, { root: $('report'), rootMargin: '50% 0px' });

function DrawPage(page) {
  if (!stale.delete(page)) return;
  const p = [...$('pages').children].indexOf(page);
  const svg = core.SvgPage(p);
  if (drawn[p] === svg) return;
  drawn[p] = svg;
  const shown = page.querySelector('svg');
  if (!shown) {
    page.innerHTML = svg;
    return;
  }
  const parsed = document.createElement('template');
  parsed.innerHTML = svg;
  Patch(shown, parsed.content.querySelector('svg'));
}

// Makes `shown` equal to `fresh` by replacing only the parts that differ, so
// the browser lays out again just those (a keystroke changes a few numbers).
function Patch(shown, fresh) {
  const sameShape = shown.cloneNode(false).isEqualNode(fresh.cloneNode(false)) &&
                    shown.childNodes.length === fresh.childNodes.length;
  if (!sameShape) {
    shown.replaceWith(fresh);
    return;
  }
  const freshChildren = [...fresh.childNodes];
  [...shown.childNodes].forEach((child, i) => {
    if (child.isEqualNode(freshChildren[i])) return;
    if (child.nodeType === Node.ELEMENT_NODE && child.childNodes.length > 0) Patch(child, freshChildren[i]);
    else child.replaceWith(freshChildren[i]);
  });
}

function NearView(page, view) {
  if (near.has(page)) return true;
  const box = page.getBoundingClientRect();
  return box.bottom >= view.top - view.height / 2 && box.top <= view.bottom + view.height / 2;
}

function Show(fill = true) {
  if (fill) panel.Fill(JSON.parse(core.Json()).inputs);
  const pages = $('pages');
  const count = core.PageCount();
  while (pages.children.length > count) {
    pagesNear.unobserve(pages.lastChild);
    near.delete(pages.lastChild);
    stale.delete(pages.lastChild);
    pages.lastChild.remove();
  }
  drawn.length = count;
  pages.style.setProperty('--zoom', zoom);
  for (let p = 0; p < count; ++p) {
    let page = pages.children[p];
    if (!page) {
      // An A4 page's shape until its SVG is drawn.
      page = Object.assign(document.createElement('div'), { className: 'page' });
      page.style.aspectRatio = '900 / 1229';
      pages.append(page);
      pagesNear.observe(page);
    }
    stale.add(page);
  }
  // Where the pages are is read before any is drawn: a stale page keeps its size.
  const view = $('report').getBoundingClientRect();
  [...pages.children].filter((page) => NearView(page, view)).forEach(DrawPage);
  // The verdict badge, as on the desktop: the governing check in words, its η.
  const verdict = core.Verdict();
  const badge = $('badge');
  if (verdict.name === undefined) {
    badge.className = '';
    badge.textContent = T().noChecks;
  } else {
    const [base, region = ''] = verdict.name.split(/ (.*)/);
    const words = (T().checks[base] ?? verdict.name).replace('%1', region);
    badge.className = verdict.passed ? 'passed' : 'failed';
    badge.textContent = `${words}   η = ${verdict.utilisation}   ${verdict.passed ? 'Korras!' : 'Ei rahulda!'}`;
  }
  $('undo').disabled = undo.length === 0;
  $('redo').disabled = redo.length === 0;
  ShowPageNumber();
}

function ShowPageNumber() {
  const pages = [...$('pages').children];
  const view = $('report').getBoundingClientRect();
  let current = 0;
  pages.forEach((page, i) => { if (page.getBoundingClientRect().top <= view.top + view.height / 3) current = i; });
  $('page-number').textContent = T().page(current + 1, pages.length);
  return current;
}

function Download(bytes, name, type) {
  const link = Object.assign(document.createElement('a'), {
    href: URL.createObjectURL(new Blob([bytes], { type })), download: name });
  link.click();
  URL.revokeObjectURL(link.href);
}

function Stem() { return (fileName || 'velmor').replace(/\.vlm$/i, ''); }

async function OpenFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  undo.push(core.Save());
  redo.length = 0;
  fileName = file.name;
  const whole = core.Open(bytes, file.name);
  $('warning').textContent = whole ? '' : T().partial(file.name);
  Store();
  Show();
  document.body.dataset.opened = String(Number(document.body.dataset.opened ?? 0) + 1);
}

function Step(from, to) {
  if (from.length === 0) return;
  to.push(core.Save());
  core.Open(from.pop(), fileName);
  Store();
  Show();
}

function Label() {
  document.documentElement.lang = language;
  for (const id of ['open', 'save', 'pdf', 'text', 'json', 'undo', 'redo', 'language'])
    $(id).textContent = T()[id];
  for (const [id, key] of [['zoom-in', 'zoomIn'], ['zoom-out', 'zoomOut'], ['previous', 'previous'], ['next', 'next']])
    $(id).title = $(id).ariaLabel = T()[key];
  $('drop').textContent = T().drop;
}

$('open').addEventListener('click', () => $('file').click());
$('file').addEventListener('change', () => { if ($('file').files[0]) OpenFile($('file').files[0]); });
$('save').addEventListener('click', () => Download(core.Save(), `${Stem()}.vlm`, 'application/octet-stream'));
$('pdf').addEventListener('click', () => Download(core.Pdf(), `${Stem()}.pdf`, 'application/pdf'));
$('text').addEventListener('click', () => Download(core.ReportText(), `${Stem()}.txt`, 'text/plain'));
$('json').addEventListener('click', () => Download(core.Json(), `${Stem()}.json`, 'application/json'));
$('undo').addEventListener('click', () => Step(undo, redo));
$('redo').addEventListener('click', () => Step(redo, undo));
$('language').addEventListener('click', () => { language = language === 'et' ? 'en' : 'et'; Label(); panel.Build(); Show(); });
$('zoom-in').addEventListener('click', () => { zoom = Math.min(4, zoom * 1.25); Show(false); });
$('zoom-out').addEventListener('click', () => { zoom = Math.max(0.25, zoom / 1.25); Show(false); });
const GoTo = (delta) => {
  const pages = $('pages').children;
  pages[Math.max(0, Math.min(pages.length - 1, ShowPageNumber() + delta))]?.scrollIntoView();
};
$('previous').addEventListener('click', () => GoTo(-1));
$('next').addEventListener('click', () => GoTo(1));
$('report').addEventListener('scroll', ShowPageNumber);
document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  if (e.dataTransfer.files[0]) OpenFile(e.dataTransfer.files[0]);
});
document.addEventListener('keydown', (e) => {
  if (!(e.ctrlKey || e.metaKey) || e.target.tagName === 'INPUT') return;
  if (e.key === 'z') { e.preventDefault(); Step(undo, redo); }
  if (e.key === 'y') { e.preventDefault(); Step(redo, undo); }
});

Label();
panel.Build();
performance.mark('panel-built');
Restore();
Show();
performance.mark('report-shown');
document.body.dataset.ready = 'true';
