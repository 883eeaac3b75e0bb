// The page's own texts in Estonian and English. The report, its numbers and
// the inputs' names come from the core, in Estonian, as on the desktop.
export const TEXTS = {
  et: {
    groups: { 2: 'Betoon', 3: 'Armatuur', 4: 'Ristlõige', 5: 'Praod', 6: 'Epüür', 7: 'Sisejõud',
              8: 'Läbipaine' },
    open: 'Ava…', save: 'Salvesta', pdf: 'PDF', text: 'Tekst', json: 'JSON', undo: 'Võta tagasi',
    redo: 'Tee uuesti', zoomIn: 'Suurenda', zoomOut: 'Vähenda', previous: 'Eelmine leht',
    next: 'Järgmine leht', page: (p, n) => `Leht ${p} / ${n}`, language: 'English',
    governing: 'Määrav kontroll', drop: 'Lohista .vlm-fail siia',
    partial: (name) => `${name} loeti ainult osaliselt: lugemata väärtused jäid endiseks.`,
    breach: ['', (n) => `${n} peab olema suurem kui 0.`, (n) => `${n} ei tohi olla negatiivne.`,
             (n) => `${n} peab olema 20 … 100 %.`,
             (n, c) => `${n} peab olema 0 … ${c} mm; suurem kate ei jäta ruumi rangile ja varrastele.`,
             (n) => `${n}: rang ja vardad ei mahu ristlõikesse ka ilma katteta.`],
    notNumber: 'Sisesta arv.',
  },
  en: {
    groups: { 2: 'Concrete', 3: 'Reinforcement', 4: 'Section', 5: 'Cracks', 6: 'Shear diagram',
              7: 'Internal forces', 8: 'Deflection' },
    open: 'Open…', save: 'Save', pdf: 'PDF', text: 'Text', json: 'JSON', undo: 'Undo', redo: 'Redo',
    zoomIn: 'Zoom in', zoomOut: 'Zoom out', previous: 'Previous page', next: 'Next page',
    page: (p, n) => `Page ${p} / ${n}`, language: 'Eesti', governing: 'Governing check',
    drop: 'Drop a .vlm file here',
    partial: (name) => `${name} was read only in part: the values not read kept what they were.`,
    breach: ['', (n) => `${n} must be greater than 0.`, (n) => `${n} must not be negative.`,
             (n) => `${n} must be from 20 to 100 %.`,
             (n, c) => `${n} must be from 0 to ${c} mm; a larger cover leaves no room for the stirrup and the bars.`,
             (n) => `${n}: the stirrup and the bars do not fit in the section even without a cover.`],
    notNumber: 'Enter a number.',
  },
};
