// Puts the page together: the folder of static files that any static host
// serves (site/), and the same page as one file that works opened from disk
// (single/hueloom.html), with its scripts, styles, font, module and break
// dictionaries inside. The module's file is ENGINE_JS's, ending in .wasm.
// The folder has the font whole and the face that page.css cuts from it,
// made by PYFTSUBSET (fonttools); the single file has the font whole.
// Usage: node make_site.js SOURCE_DIR ENGINE_JS FONT PYFTSUBSET DICTIONARIES_DIR OUT_DIR
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const [sourceDir, engineJs, font, pyftsubset, dictionaryDir, outDir] = process.argv.slice(2);
const engineWasm = engineJs.replace(/\.js$/, '.wasm');
const siteDir = path.join(sourceDir, 'site');
const site = path.join(outDir, 'site');
const single = path.join(outDir, 'single');
fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(site, { recursive: true });
fs.mkdirSync(single, { recursive: true });

const pageFiles = ['index.html', 'texts.js', 'page.js', 'worker.js'];
for (const name of pageFiles) {
  fs.copyFileSync(path.join(siteDir, name), path.join(site, name));
}
fs.copyFileSync(path.join(sourceDir, 'engine.js'), path.join(site, 'engine.js'));
fs.copyFileSync(engineJs, path.join(site, 'hueloom-engine.js'));
fs.copyFileSync(engineWasm, path.join(site, 'hueloom-engine.wasm'));
// The page asks for a dictionary by ICU's name, as dictionaries/thaidict.dat.
const dictionaries = fs.readdirSync(dictionaryDir).filter((name) => name.endsWith('.dat'));
fs.mkdirSync(path.join(site, 'dictionaries'));
for (const name of dictionaries) {
  fs.copyFileSync(path.join(dictionaryDir, name), path.join(site, 'dictionaries', name));
}
fs.copyFileSync(font, path.join(site, 'DejaVuSansMono.woff2'));

const read = (file) => fs.readFileSync(file, 'utf8');
// page.css's faces cut from the font: each rule with a unicode-range.
const pageCss = read(path.join(siteDir, 'page.css'));
const cutFaces = [...pageCss.matchAll(/@font-face \{[^}]*\}\n/g)]
  .map(([rule]) => ({ rule, file: rule.match(/url\("([^"]+)"\)/)[1], range: rule.match(/unicode-range: ([^;]+);/) }))
  .filter((face) => face.range);

// The code points of a unicode-range, and a range of code points.
const codePointsOf = (range) => new Set(range.split(/,\s*/).flatMap((part) => {
  const [from, to = from] = part.replace(/^U\+/, '').split('-').map((hex) => parseInt(hex, 16));
  return Array.from({ length: to - from + 1 }, (_, at) => from + at);
}));
function rangeOf(codePoints) {
  const sorted = [...codePoints].sort((a, b) => a - b);
  const parts = [];
  for (let at = 0; at < sorted.length;) {
    let end = at;
    while (end + 1 < sorted.length && sorted[end + 1] === sorted[end] + 1) ++end;
    const hex = (codePoint) => codePoint.toString(16).toUpperCase().padStart(4, '0');
    parts.push(sorted[at] === sorted[end] ? `U+${hex(sorted[at])}` : `U+${hex(sorted[at])}-${hex(sorted[end])}`);
    at = end + 1;
  }
  return parts.join(', ');
}

// A face also takes every character that decomposes into its own: the shaper
// writes a character a face lacks as its decomposition when the face has
// that (≠ as = and a combining stroke), and composes such a sequence only
// where the face has the character; the whole font has both.
function closedUnderComposition(codePoints) {
  const closed = new Set(codePoints);
  for (let codePoint = 0; codePoint <= 0x10ffff; ++codePoint) {
    if (codePoint >= 0xd800 && codePoint <= 0xdfff) continue;
    const character = String.fromCodePoint(codePoint);
    const parts = [...character.normalize('NFD')];
    if (parts.join('') !== character && parts.every((part) => codePoints.has(part.codePointAt(0)))) {
      closed.add(codePoint);
    }
  }
  return closed;
}

// Every glyph is kept as the font has it: outlines, hints, names and layout
// rules, so that the cut face draws each pixel as the whole font does.
let siteCss = pageCss;
for (const face of cutFaces) {
  const range = rangeOf(closedUnderComposition(codePointsOf(face.range[1])));
  execFileSync(pyftsubset, [font, `--unicodes=${range}`, '--flavor=woff2',
    `--output-file=${path.join(site, face.file)}`, '--layout-features=*', '--name-IDs=*',
    '--name-languages=*', '--name-legacy', '--notdef-glyph', '--notdef-outline', '--glyph-names',
    '--legacy-kern', '--symbol-cmap', '--legacy-cmap', '--no-prune-unicode-ranges', '--hinting',
    '--drop-tables='], { stdio: ['ignore', 'ignore', 'pipe'] });
  siteCss = siteCss.replace(face.range[0], `unicode-range: ${range};`);
}
fs.writeFileSync(path.join(site, 'page.css'), siteCss);

// A script's text may not close the element it stands in.
const script = (text, attributes = '') =>
  `<script${attributes}>${text.replace(/<\/(script)/gi, '<\\/$1')}</script>`;
// Bytes the page decodes only when it needs them.
const bytesScript = (file, id) =>
  `<script type="application/octet-stream" id="${id}">${fs.readFileSync(file).toString('base64')}</script>`;
const fontUrl = `data:font/woff2;base64,${fs.readFileSync(font).toString('base64')}`;
// The single file has nothing to fetch later, so it carries the font whole.
const css = cutFaces.reduce((text, face) => text.replace(face.rule, ''), pageCss)
  .replace('url("DejaVuSansMono.woff2")', `url("${fontUrl}")`);
const scripts = {
  'texts.js': script(read(path.join(siteDir, 'texts.js'))),
  'hueloom-engine.js': script(read(engineJs), ' id="engine-script"'),
  'engine.js': script(read(path.join(sourceDir, 'engine.js')), ' id="engine-js"'),
  'page.js': script(read(path.join(siteDir, 'page.js'))),
};
let html = read(path.join(siteDir, 'index.html'));
// Inline scripts and styles, and a Worker made from a blob, are all the
// single file has; still nothing may leave it.
html = html.replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
  '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; ' +
  'script-src \'unsafe-inline\' \'wasm-unsafe-eval\' blob:; worker-src blob:; ' +
  'style-src \'unsafe-inline\'; font-src data:; img-src blob: data:; connect-src \'none\'; ' +
  'base-uri \'none\'; form-action \'none\'">');
html = html.replace('<link rel="stylesheet" href="page.css">', () => `<style>${css}</style>`);
// The files that the served page fetches early are inside.
html = html.replace(/<!-- Fetched from the start[^>]*-->\n(<link rel="preload"[^>]*>\n)+/, '');
// What the scripts read as they start stands before them: the Worker's own
// part, which runs only inside the Worker, and the bytes.
const carried = [
  script(read(path.join(siteDir, 'worker.js')), ' type="text/plain" id="worker-js"'),
  bytesScript(engineWasm, 'engine-wasm'),
  ...dictionaries.map((name) =>
    bytesScript(path.join(dictionaryDir, name), `dictionary-${path.basename(name, '.dat')}`)),
];
html = html.replace('<script src="texts.js"></script>', (first) => `${carried.join('\n')}\n${first}`);
html = html.replace(/<script src="([^"]+)"><\/script>/g, (_, name) => scripts[name]);
fs.writeFileSync(path.join(single, 'hueloom.html'), html);
