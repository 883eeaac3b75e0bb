// How the panel reads and shows its texts.

// A box's number as the desktop reads it: blanks around it, a decimal comma
// after the leading digits ("0,425"), no "inf", "nan" or hexadecimal; else
// undefined.
export function ReadNumber(text) {
  const mended = text.trim().replace(/^([-+]?\d+),(\d)/, '$1.$2');
  if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(mended)) return undefined;
  const value = Number(mended);
  return Number.isFinite(value) ? value : undefined;
}

// "TÕMBEARMATUUR" as a title: "Tõmbearmatuur".
export function SentenceCase(title) {
  const trimmed = title.trim();
  return trimmed.slice(0, 1).toUpperCase() + trimmed.slice(1).toLowerCase();
}

// A name with <sub>/<sup> marks as plain text: "M<sub>Ed</sub>" → "MEd".
export function Plain(marked) { return marked.replace(/<\/?su[bp]>/g, ''); }
