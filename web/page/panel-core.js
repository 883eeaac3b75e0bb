// The core's entry points for the panel's texts, block flags, strength class
// and table cells.
const encoder = new TextEncoder();

// Calls `use(at, size)` with the UTF-8 of `text` in the core's memory.
function WithText(core, text, use) { return core.WithBytes(encoder.encode(text), use); }

// True when `key` is a text input.
export function SetText(core, key, text) {
  return WithText(core, key, (at, n) => WithText(core, text,
    (textAt, textSize) => core.x.velmor_set_text(at, n, textAt, textSize))) === 1;
}

// True when `key` is a block flag; "select all" ticks or clears every block.
export function SetFlag(core, key, on) {
  return WithText(core, key, (at, n) => core.x.velmor_set_flag(at, n, on ? 1 : 0)) === 1;
}

// Chooses the strength class at `position` of the class table (f_ck, E_cm
// and the position in one change); true when there is a class there.
export function SetClass(core, position) { return core.x.velmor_set_class(position) === 1; }

// The position of the class whose f_ck the project has; -1 for none ("—").
export function ShownClass(core) { return core.x.velmor_shown_class(); }

// A layer table's row and column, or a diagram's point (column 0): 0 when
// kept, else how the value breaks the input's rule.
export function SetCell(core, key, row, column, value) {
  return WithText(core, key, (at, n) => core.x.velmor_set_cell(at, n, row, column, value));
}

// The page's time zone, for the clock's time the report prints.
export function FollowLocalTime(core) {
  core.x.velmor_set_local_offset(-new Date().getTimezoneOffset() * 60);
}
