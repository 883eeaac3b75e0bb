// Node's WASI on every Node these tests meet. Before Node 20 (Debian 12 ships
// 18) the module opens only with a flag: the script is then run again with it.
import { spawnSync } from 'node:child_process';

const flag = '--experimental-wasi-unstable-preview1';

export async function nodeWasi() {
  if (Number(process.versions.node.split('.')[0]) < 20 && !process.execArgv.includes(flag)) {
    const run = spawnSync(process.execPath, [flag, '--no-warnings', ...process.argv.slice(1)],
                          { stdio: 'inherit' });
    process.exit(run.status ?? 1);
  }
  return (await import('node:wasi')).WASI;
}

// The imports a WASI module asks for.
export function wasiImports(wasi) {
  return wasi.getImportObject ? wasi.getImportObject()
                              : { wasi_snapshot_preview1: wasi.wasiImport };
}
