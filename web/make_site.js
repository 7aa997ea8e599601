// Puts the page together: the folder of static files that any static host
// serves (site/), and the same page as one file that works opened from disk
// (single/hueloom.html), with its scripts, styles, font, module and break
// dictionaries inside. The module's file is ENGINE_JS's, ending in .wasm.
// Usage: node make_site.js SOURCE_DIR ENGINE_JS FONT DICTIONARIES_DIR OUT_DIR
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const [sourceDir, engineJs, font, dictionaryDir, outDir] = process.argv.slice(2);
const engineWasm = engineJs.replace(/\.js$/, '.wasm');
const siteDir = path.join(sourceDir, 'site');
const site = path.join(outDir, 'site');
const single = path.join(outDir, 'single');
fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(site, { recursive: true });
fs.mkdirSync(single, { recursive: true });

const pageFiles = ['index.html', 'page.css', 'texts.js', 'page.js', 'worker.js'];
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
// A script's text may not close the element it stands in.
const script = (text, attributes = '') =>
  `<script${attributes}>${text.replace(/<\/(script)/gi, '<\\/$1')}</script>`;
// Bytes the page decodes only when it needs them.
const bytesScript = (file, id) =>
  `<script type="application/octet-stream" id="${id}">${fs.readFileSync(file).toString('base64')}</script>`;
const fontUrl = `data:font/woff2;base64,${fs.readFileSync(font).toString('base64')}`;
const css = read(path.join(siteDir, 'page.css')).replace('url("DejaVuSansMono.woff2")', `url("${fontUrl}")`);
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
