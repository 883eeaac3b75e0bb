// The core module (velmor-core.wasm) in the page: loaded with the report's
// four faces, and wrapped so the page speaks in strings and bytes.
const FACES = ['LiberationSerif-Regular', 'LiberationSerif-Bold', 'LiberationSans-Regular',
               'LiberationSans-Bold'];

// The few system calls the core makes: the clock, and messages to the console.
function SystemCalls(memory) {
  const EBADF = 8;
  const view = () => new DataView(memory().buffer);
  return {
    environ_sizes_get(countAt, sizeAt) {
      view().setUint32(countAt, 0, true);
      view().setUint32(sizeAt, 0, true);
      return 0;
    },
    environ_get() { return 0; },
    clock_time_get(id, precision, at) {
      view().setBigUint64(at, BigInt(Date.now()) * 1000000n, true);
      return 0;
    },
    fd_close() { return EBADF; },
    fd_seek() { return EBADF; },
    fd_write(fd, iovs, count, writtenAt) {
      let written = 0, text = '';
      for (let i = 0; i < count; ++i) {
        const at = view().getUint32(iovs + 8 * i, true), length = view().getUint32(iovs + 8 * i + 4, true);
        text += new TextDecoder().decode(new Uint8Array(memory().buffer, at, length));
        written += length;
      }
      view().setUint32(writtenAt, written, true);
      console.log(text);
      return 0;
    },
    proc_exit(code) { throw new Error(`the core stopped (${code})`); },
  };
}

export class Core {
  static async Load() {
    let exports;
    // The module and the faces load side by side.
    const fonts = Promise.all(FACES.map(async (face) =>
      new Uint8Array(await (await fetch(`fonts/${face}.ttf`)).arrayBuffer())));
    const { instance } = await WebAssembly.instantiateStreaming(fetch('velmor-core.wasm'), {
      wasi_snapshot_preview1: SystemCalls(() => exports.memory),
    });
    exports = instance.exports;
    exports._initialize?.();
    const core = new Core(exports);
    const files = await fonts;
    files.forEach((bytes, i) => {
      core.WithBytes(bytes, (at, n) => exports.velmor_set_font(i, at, n));
      // The report's SVG pages are drawn in the same faces, fetched once.
      const [family, weight] = FACES[i].replace('Liberation', 'Liberation ').split('-');
      document.fonts.add(new FontFace(family, bytes, { weight: weight === 'Bold' ? '700' : '400' }));
    });
    return core;
  }

  constructor(exports) { this.x = exports; }

  // Calls `use(at, size)` with `bytes` in the module's memory.
  WithBytes(bytes, use) {
    const at = this.x.velmor_alloc(bytes.length);
    new Uint8Array(this.x.memory.buffer, at, bytes.length).set(bytes);
    try { return use(at, bytes.length); } finally { this.x.velmor_free(at); }
  }
  Result(size) { return new Uint8Array(this.x.memory.buffer, this.x.velmor_result(), size).slice(); }
  Text(size) { return new TextDecoder().decode(this.Result(size)); }

  SetPrintedTime(seconds) { this.x.velmor_set_printed_time(seconds); }
  // Reads a project file; true when the whole project was read.
  Open(bytes, name) {
    if (!bytes) return this.x.velmor_open(0, 0, 0, 0) === 1;
    const nameBytes = new TextEncoder().encode(name || '');
    return this.WithBytes(bytes, (at, n) => this.WithBytes(nameBytes,
      (nameAt, nameSize) => this.x.velmor_open(at, n, nameAt, nameSize))) === 1;
  }
  Fields() { return JSON.parse(this.Text(this.x.velmor_fields())); }
  // 0 when kept, else how the value breaks the field's rule.
  SetNumber(key, value) {
    return this.WithBytes(new TextEncoder().encode(key), (at, n) => this.x.velmor_set_number(at, n, value));
  }
  LargestCover() { return this.x.velmor_largest_cover(); }
  Save() { return this.Result(this.x.velmor_save()); }
  PageCount() { return this.x.velmor_page_count(); }
  ReportText() { return this.Text(this.x.velmor_export(0)); }
  Json() { return this.Text(this.x.velmor_export(1)); }
  Verdict() { return JSON.parse(this.Text(this.x.velmor_verdict())); }
  Pdf() { return this.Result(this.x.velmor_export(2)); }
  SvgPage(page) { return this.Text(this.x.velmor_export(3 + page)); }
}
