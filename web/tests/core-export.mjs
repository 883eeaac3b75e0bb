// Runs the web edition's core under Node's WASI and writes one export of a
// project to standard output, as velmor-report would:
//   node core-export.mjs MODULE FONT_DIR FORMAT EPOCH [PROJECT]
// FORMAT is txt, json, pdf or svgN (page N from 1); EPOCH fixes the printed
// time; without PROJECT the report is of a new project.
import { readFile } from 'node:fs/promises';
import { basename } from 'node:path';
import { nodeWasi, wasiImports } from './node-wasi.mjs';

const [modulePath, fontDir, format, epoch, project] = process.argv.slice(2);
const faces = ['LiberationSerif-Regular', 'LiberationSerif-Bold', 'LiberationSans-Regular',
               'LiberationSans-Bold'];

const WASI = await nodeWasi();
const wasi = new WASI({ version: 'preview1', args: [], env: {} });
const module = await WebAssembly.compile(await readFile(modulePath));
const instance = await WebAssembly.instantiate(module, wasiImports(wasi));
wasi.initialize(instance);
const core = instance.exports;

// Copies bytes into the module's memory; the caller frees them.
function put(bytes) {
  const at = core.velmor_alloc(bytes.length);
  new Uint8Array(core.memory.buffer, at, bytes.length).set(bytes);
  return at;
}

for (const [i, face] of faces.entries()) {
  const bytes = await readFile(`${fontDir}/${face}.ttf`);
  const at = put(bytes);
  core.velmor_set_font(i, at, bytes.length);
  core.velmor_free(at);
}
core.velmor_set_printed_time(Number(epoch));
if (project) {
  const bytes = await readFile(project);
  const name = new TextEncoder().encode(basename(project));
  const at = put(bytes), nameAt = put(name);
  core.velmor_open(at, bytes.length, nameAt, name.length);
  core.velmor_free(at);
  core.velmor_free(nameAt);
} else {
  core.velmor_open(0, 0, 0, 0);
}
const kind = { txt: 0, json: 1, pdf: 2 }[format] ?? 2 + Number(format.replace('svg', ''));
const size = core.velmor_export(kind);
process.stdout.write(new Uint8Array(core.memory.buffer, core.velmor_result(), size));
