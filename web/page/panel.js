// The input panel: every input of the project's one list of inputs, as the
// core lists them (velmor_fields), in collapsible sections as the desktop
// panel groups them, the report's block selection first. Each box's name is
// the input's key in the JSON export's "inputs" ("m_MEd"); a cell of a layer
// table or of the shear diagram is named by its place there
// ("m_tension[3].barCount", "m_shearV[10]"). A keystroke that leaves a box
// holding a value the project takes changes the project at once; otherwise
// the reason stands beside the box until the value is mended, and leaving the
// box puts the project's value back.
import { SetCell, SetClass, SetFlag, SetText, ShownClass } from './panel-core.js';
import { ReadNumber, SentenceCase, Plain } from './panel-text.js';

const SELECTION = 9;  // InputGroup::Selection: what the report prints, first
const CLOSED = 'velmor-closed-sections';

const Element = (tag, props = {}, ...children) => {
  const element = Object.assign(document.createElement(tag), props);
  element.append(...children);
  return element;
};

export class Panel {
  // `texts()` gives the page's texts in the current language; `changed(before)`
  // records a change of the project, `before` being its bytes before it.
  constructor(form, core, { texts, changed }) {
    this.form = form;
    this.core = core;
    this.texts = texts;
    this.changed = changed;
    this.fields = core.Fields();
    this.inputs = {};
    this.boxes = [];  // {box, reason, value: (inputs) => value, kind}
  }

  // The groups in the order of their first input, the selection first.
  Groups() {
    const groups = [...new Set(this.fields.map((f) => f.group))];
    return [SELECTION, ...groups.filter((g) => g !== SELECTION)];
  }

  Build() {
    this.boxes = [];
    const closed = new Set(JSON.parse(localStorage.getItem(CLOSED) ?? '[]'));
    const sections = this.Groups().map((group) => {
      const body = Element('div', { className: 'section' });
      const section = Element('details', { open: !closed.has(group) },
                              Element('summary', { textContent: this.texts().groups[group] }), body);
      section.dataset.group = group;
      section.addEventListener('toggle', () => {
        if (section.open) closed.delete(group); else closed.add(group);
        localStorage.setItem(CLOSED, JSON.stringify([...closed]));
      });
      const fields = this.fields.filter((f) => f.group === group);
      for (const field of fields) {
        if (field.kind === 'number') body.append(...this.NumberRow(field));
        if (field.kind === 'text') body.append(...this.TextRow(field));
        if (field.kind === 'flag') body.append(this.FlagRow(field));
      }
      // The strength class first in its section: choosing one sets f_ck and E_cm.
      const classes = fields.find((f) => f.kind === 'class');
      if (classes) body.prepend(this.ClassRow(classes));
      const tables = fields.filter((f) => f.kind === 'table');
      if (tables.length > 0) body.append(this.LayerTabs(tables));
      const points = fields.filter((f) => f.kind === 'points');
      if (points.length > 0) body.prepend(this.PointTable(points));
      return section;
    });
    this.form.replaceChildren(...sections);
    this.Fill(this.inputs);
  }

  // The project's values into the boxes; a box being typed into keeps its
  // text while that text reads as the project's value.
  Fill(inputs) {
    this.inputs = inputs;
    for (const { box, reason, value, kind } of this.boxes) {
      const wanted = value(inputs);
      if (kind === 'flag') {
        box.checked = wanted === 1;
        continue;
      }
      if (kind === 'class') {
        if (box.value !== String(wanted)) box.value = String(wanted);
        continue;
      }
      const typing = document.activeElement === box;
      if (kind === 'text') {
        if (!typing && box.value !== wanted) box.value = wanted ?? '';
        continue;
      }
      if (typing && ReadNumber(box.value) === wanted) continue;
      box.value = wanted === undefined ? '' : String(wanted);
      reason.textContent = '';
    }
  }

  // A number box with its reason; `set(value)` gives how the project took it
  // (0: kept, else the RuleBreach) and `name` the input's name for a reason.
  NumberBox(name, value, set, named) {
    const box = Element('input', { name, inputMode: 'decimal', autocomplete: 'off' });
    const reason = Element('span', { className: 'reason', id: `reason-${name}` });
    box.addEventListener('input', () => {
      const typed = ReadNumber(box.value);
      if (typed === undefined) {
        reason.textContent = this.texts().notNumber;
        return;
      }
      if (typed === value(this.inputs)) {
        reason.textContent = '';
        return;
      }
      const before = this.core.Save();
      const breach = set(typed);
      if (breach !== 0) {
        reason.textContent = this.texts().breach[breach](named(), this.core.LargestCover());
        return;
      }
      reason.textContent = '';
      this.changed(before);
    });
    box.addEventListener('blur', () => {
      if (reason.textContent === '') return;
      box.value = String(value(this.inputs));
      reason.textContent = '';
    });
    this.boxes.push({ box, reason, value, kind: 'number' });
    return { box, reason };
  }

  NumberRow(field) {
    const { box, reason } = this.NumberBox(field.key, (inputs) => inputs[field.key],
      (value) => this.core.SetNumber(field.key, value),
      () => Plain(`${field.label}${field.symbol ? ' ' + field.symbol : ''}`));
    const name = Element('span', { className: 'name' });
    name.innerHTML = field.label + (field.symbol ? ` ${field.symbol}` : '');
    const unit = Element('span', { className: 'unit' });
    unit.innerHTML = field.unit;
    return [Element('label', { className: 'row' }, name, box, unit), reason];
  }

  TextRow(field) {
    const box = Element('input', { name: field.key, autocomplete: 'off', className: 'text' });
    box.addEventListener('input', () => {
      const before = this.core.Save();
      if (SetText(this.core, field.key, box.value)) this.changed(before);
    });
    this.boxes.push({ box, value: (inputs) => inputs[field.key], kind: 'text' });
    return [Element('label', { className: 'row text-row' },
                    Element('span', { className: 'name', textContent: field.label }), box)];
  }

  FlagRow(field) {
    const box = Element('input', { type: 'checkbox', name: field.key });
    box.addEventListener('change', () => {
      const before = this.core.Save();
      if (SetFlag(this.core, field.key, box.checked)) this.changed(before);
    });
    this.boxes.push({ box, value: (inputs) => inputs[field.key], kind: 'flag' });
    return Element('label', { className: 'flag' }, box, field.label);
  }

  // The strength classes, each once, after "—", which stands for an f_ck of
  // no class and sets nothing; the class shown is the one whose f_ck the
  // project has, however it was set.
  ClassRow(field) {
    const options = [{ position: -1, text: '—' }, ...field.classes]
      .map(({ position, text }) => Element('option', { value: String(position), textContent: text }));
    const box = Element('select', { name: field.key }, ...options);
    const shown = () => ShownClass(this.core);
    box.addEventListener('change', () => {
      const before = this.core.Save();
      if (SetClass(this.core, Number(box.value))) this.changed(before);
      else box.value = String(shown());
    });
    this.boxes.push({ box, value: shown, kind: 'class' });
    const name = Element('span', { className: 'name', textContent: field.label });
    return Element('label', { className: 'row' }, name, box, Element('span', { className: 'unit' }));
  }

  // The bar-layer tables on tabs, one shown at a time: rows 1 to 10, a box
  // for each column.
  LayerTabs(tables) {
    const tabs = Element('div', { className: 'tabs', role: 'tablist' });
    const panels = tables.map((field) => {
      const title = SentenceCase(field.label);
      const heads = [this.texts().layer, ...field.columns.map((c) => c.label + (c.unit ? ` (${c.unit})` : ''))];
      const grid = this.Grid(heads, field.firstRow, field.rows, field.columns.map((column, c) => ({
        name: (row) => `${field.key}[${row}].${column.key}`,
        value: (row) => (inputs) => inputs[field.key]?.[row]?.[column.key],
        set: (row) => (value) => SetCell(this.core, field.key, row, c, value),
        named: (row) => this.texts().cell(title, row, column.label),
      })));
      grid.role = 'tabpanel';
      const tab = Element('button', { type: 'button', role: 'tab', textContent: title, title });
      tab.dataset.table = field.key;
      tab.addEventListener('click', () => { this.table = field.key; Show(); });
      tabs.append(tab);
      return grid;
    });
    const Show = () => {
      const shown = tables.some((f) => f.key === this.table) ? this.table : tables[0].key;
      tables.forEach((field, i) => {
        tabs.children[i].ariaSelected = String(field.key === shown);
        panels[i].hidden = field.key !== shown;
      });
    };
    Show();
    return Element('div', { className: 'layer-tables' }, tabs, ...panels);
  }

  // The shear diagram's points: one row per point, a column per coordinate.
  PointTable(fields) {
    const heads = [this.texts().point, ...fields.map((f) => `${Plain(f.symbol)} (${Plain(f.unit)})`)];
    const { firstRow, rows } = fields[0];
    return this.Grid(heads, firstRow, rows, fields.map((field) => ({
      name: (row) => `${field.key}[${row}]`,
      value: (row) => (inputs) => inputs[field.key]?.[row],
      set: (row) => (value) => SetCell(this.core, field.key, row, 0, value),
      named: (row) => this.texts().diagramPoint(row, Plain(field.symbol)),
    })));
  }

  // A grid of number boxes with its heads; a row's reasons stand under it.
  Grid(heads, firstRow, rows, columns) {
    const grid = Element('div', { className: 'grid' });
    grid.style.setProperty('--columns', columns.length);
    grid.append(...heads.map((head) => Element('span', { className: 'head', textContent: head })));
    for (let row = firstRow; row < rows; ++row) {
      const reasons = [];
      grid.append(Element('span', { className: 'head', textContent: String(row) }));
      for (const column of columns) {
        const { box, reason } = this.NumberBox(column.name(row), column.value(row), column.set(row),
                                               () => column.named(row));
        grid.append(box);
        reasons.push(reason);
      }
      grid.append(...reasons);
    }
    return grid;
  }
}
