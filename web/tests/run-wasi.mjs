// Runs a WebAssembly program under Node's WASI with the host's file system
// as its own, and exits with its status:  node run-wasi.mjs PROGRAM [ARG ...]
// Exits 77 (skipped) when PROGRAM has not been built (scripts/build-web).
import { existsSync, readFileSync } from 'node:fs';
import { nodeWasi, wasiImports } from './node-wasi.mjs';

const [program, ...args] = process.argv.slice(2);
if (!existsSync(program)) {
  console.log(`no ${program}: scripts/build-web builds it`);
  process.exit(77);
}
const WASI = await nodeWasi();
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: process.env,
                        preopens: { '/': '/' }, returnOnExit: true });
const module = await WebAssembly.compile(readFileSync(program));
const instance = await WebAssembly.instantiate(module, wasiImports(wasi));
process.exitCode = wasi.start(instance);
