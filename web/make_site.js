// Puts the page together: the folder of static files that any static host
// serves (site/), and the same page as one file that works opened from disk
// (single/hueloom.html), with its scripts, styles and font inside.
// Usage: node make_site.js SOURCE_DIR ENGINE_JS FONT OUT_DIR
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const [sourceDir, engineJs, font, outDir] = process.argv.slice(2);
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
fs.copyFileSync(font, path.join(site, 'DejaVuSansMono.ttf'));

const read = (file) => fs.readFileSync(file, 'utf8');
// A script's text may not close the element it stands in.
const script = (text, attributes = '') =>
  `<script${attributes}>${text.replace(/<\/(script)/gi, '<\\/$1')}</script>`;
const fontUrl = `data:font/ttf;base64,${fs.readFileSync(font).toString('base64')}`;
const css = read(path.join(siteDir, 'page.css')).replace('url("DejaVuSansMono.ttf")', `url("${fontUrl}")`);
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
html = html.replace(/<script src="([^"]+)"><\/script>/g, (_, name) => scripts[name]);
// The Worker's own part runs only inside the Worker.
html = html.replace('</body>', () =>
  `${script(read(path.join(siteDir, 'worker.js')), ' type="text/plain" id="worker-js"')}\n</body>`);
fs.writeFileSync(path.join(single, 'hueloom.html'), html);
