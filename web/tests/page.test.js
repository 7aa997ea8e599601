// The page as a user uses it, in headless Chromium: typed and pasted text,
// choices made with clicks and keys, Copy read back from the clipboard,
// Download read from the disk, the preview's pixels, both languages, choices
// kept over a reload, the keyboard and the accessibility tree, and the
// single file opened from disk. What the page gives is checked against
// hueloom-html itself.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { runCli } = require('./support/engine.js');
const { serve, launch, openPage, singleFile } = require('./support/browser.js');

let server;
let chromium;

before(async () => {
  server = await serve();
  chromium = await launch();
  await chromium.browser.defaultBrowserContext().overridePermissions(server.url.replace(/\/$/, ''),
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});

after(async () => {
  await chromium.close();
  await server.close();
});

// Each test starts from a page with nothing remembered.
async function freshPage(options) {
  const opened = await openPage(chromium.browser, server.url, options);
  await opened.page.evaluate(() => localStorage.clear());
  await opened.page.reload();
  await opened.page.waitForSelector('body[data-ready="true"]');
  return opened;
}

const cliOutput = (args, text) => {
  const result = runCli(args, Buffer.from(text));
  assert.equal(result.status, 0, result.errors);
  return result.output.toString('utf8');
};

const statusOf = (page) => page.$eval('#status', (element) => element.textContent);

// The status line follows every change; wait for it to settle on `expected`.
async function waitForStatus(page, expected) {
  await page.waitForFunction((text) => document.querySelector('#status').textContent === text,
    { timeout: 60000 }, expected);
}

// The status line counts the colours too, when there are more than two.
async function waitForCount(page, args, text) {
  const count = Number(cliOutput([...args, '--count'], text));
  const stops = args.includes('--stops') ? args[args.indexOf('--stops') + 1].split(',').length : 2;
  await waitForStatus(page, `${count.toLocaleString('en-US')} characters${
    stops > 2 ? ` · ${stops} colors` : ''}`);
}

// Picks the option labelled `label` of a list with the keyboard, as a user
// does: focus, then arrows until it is chosen.
async function chooseByKeys(page, selector, label) {
  await page.focus(selector);
  const labels = await page.$$eval(`${selector} option`, (options) => options.map((o) => o.textContent));
  const target = labels.indexOf(label);
  assert.notEqual(target, -1, `${label} not in ${labels}`);
  const now = await page.$eval(selector, (select) => select.selectedIndex);
  for (let i = now; i < target; ++i) await page.keyboard.press('ArrowDown');
  for (let i = now; i > target; --i) await page.keyboard.press('ArrowUp');
}

// Reads every flavour of the clipboard, as a program that pastes does. A read
// that overlaps the browser's own bookkeeping of the write is read again.
async function clipboard(page) {
  return page.evaluate(async () => {
    for (let tries = 0; ; ++tries) {
      try {
        const [item] = await navigator.clipboard.read({ unsanitized: ['text/html'] });
        const flavours = {};
        for (const type of item.types) {
          flavours[type] = await (await item.getType(type)).text();
        }
        return flavours;
      } catch (error) {
        if (error.name !== 'InvalidStateError' || tries >= 20) throw error;
      }
    }
  });
}

// A download lands when Chromium has written it.
async function waitForFile(file) {
  for (let tries = 0; !fs.existsSync(file) && tries < 400; ++tries) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test('typed text, a format chosen by keys and Copy give what hueloom-html writes', async () => {
  const { page, errors } = await freshPage();
  const text = 'Hello, <b>world</b> & all!\nПривет, мир';
  await page.type('#text', text);
  await waitForCount(page, [], text);
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent !== '');
  assert.deepEqual(await clipboard(page), { 'text/plain': cliOutput([], text) });

  await chooseByKeys(page, '#format', 'BBCode');
  await chooseByKeys(page, '#direction', 'From left to right');
  await page.click('#mirror');
  const args = ['--format', 'bbcode', '--direction', 'left-to-right', '--mirror'];
  await waitForCount(page, args, text);
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent !== '');
  assert.deepEqual(await clipboard(page), { 'text/plain': cliOutput(args, text) });
  assert.deepEqual(errors, []);
  await page.close();
});

// The game servers' dialects, named as the window's Settings > Output > Game
// chat names them; the MiniMessage ones take what ends each line.
test('the game-chat formats are listed under Game chat and copy what hueloom-html writes', async () => {
  const { page } = await freshPage();
  const text = 'Chat with §l and &l\nand a <b>tag</b>';
  await page.type('#text', text);
  const grouped = await page.$$eval('#format optgroup', (groups) => groups.map((group) =>
    [group.label, [...group.querySelectorAll('option')].map((option) => option.textContent)]));
  assert.deepEqual(grouped,
    [['Game chat', ['Minecraft §x', 'Minecraft &x', 'MiniMessage', 'MiniMessage gradient']]]);
  for (const [label, format, lineEnd] of [['Minecraft §x', 'section'], ['Minecraft &x', 'ampersand'],
    ['MiniMessage', 'minimessage', '<newline>'], ['MiniMessage gradient', 'minimessage-gradient', '|\\n']]) {
    await chooseByKeys(page, '#format', label);
    assert.equal(await page.$eval('#line-end-fields', (fields) => fields.hidden), !lineEnd, label);
    const args = ['--format', format];
    if (lineEnd) {
      await page.click('#line-end', { clickCount: 3 });
      await page.keyboard.type(lineEnd);
      args.push('--line-end', lineEnd.replace('\\n', '\n'));
    }
    await waitForCount(page, args, text);
    await page.click('#copy');
    await page.waitForFunction(() => document.querySelector('#notice').textContent === 'Copied.');
    assert.equal((await clipboard(page))['text/plain'], cliOutput(args, text), label);
  }
  await chooseByKeys(page, '#language', 'Русский');
  assert.deepEqual(await page.$$eval('#format optgroup', (groups) => groups.map((group) => group.label)),
    ['Игровые чаты']);
  assert.ok(await page.$$eval('#format option', (options) =>
    options.some((option) => option.textContent === 'MiniMessage с градиентом')));
  await page.close();
});

test('with formatted copies, HTML goes on the clipboard in both flavours', async () => {
  const { page } = await freshPage();
  const text = 'Two  spaces';
  await page.type('#text', text);
  await chooseByKeys(page, '#format', 'HTML <span>');
  await page.click('#keep-spaces');
  await page.click('#formatted');
  const args = ['--format', 'span', '--keep-spaces'];
  await waitForCount(page, args, text);
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent === 'Copied.');
  const flavours = await clipboard(page);
  const html = cliOutput(args, text);
  assert.equal(flavours['text/plain'], html);
  assert.ok(flavours['text/html'].includes(html), flavours['text/html']);
  assert.match(flavours['text/html'], /<meta charset="utf-8">/);
  await page.close();
});

test('stops added, typed, moved and removed reach the output', async () => {
  const { page } = await freshPage();
  const text = 'A gradient over several stops';
  await page.type('#text', text);
  await page.click('#add-stop');
  // The new stop is the second of three; its hex field has the focus.
  let hexes = await page.$$('#stops input[type="text"]');
  assert.equal(hexes.length, 3);
  await hexes[1].click({ clickCount: 3 });
  await page.keyboard.type('00ff00');
  await page.click('#add-stop');
  hexes = await page.$$('#stops input[type="text"]');
  await hexes[2].click({ clickCount: 3 });
  await page.keyboard.type('#FFFF00');
  await waitForCount(page, ['--stops', 'FF0000,00FF00,FFFF00,0000FF'], text);
  // Move the yellow one up, then remove the first colour.
  await page.click('#stops li:nth-child(3) button[data-action="moveUp"]');
  await page.click('#stops li:nth-child(1) button[data-action="remove"]');
  const args = ['--stops', 'FFFF00,00FF00,0000FF'];
  await waitForCount(page, args, text);
  await page.click('#swap');
  const swapped = ['--stops', '0000FF,00FF00,FFFF00'];
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent !== '');
  assert.equal((await clipboard(page))['text/plain'], cliOutput(swapped, text));
  await page.close();
});

test('a length limit and Fit: the status line words it, and what cannot fit is not copied', async () => {
  const { page } = await freshPage();
  const text = 'The quick brown fox jumps over the lazy dog';
  await page.type('#text', text);
  await page.click('#limit');
  await page.click('#limit-value', { clickCount: 3 });
  await page.keyboard.type('400');
  const length = Number(cliOutput(['--count'], text));
  await waitForStatus(page, `${length.toLocaleString('en-US')} characters: ${
    (length - 400).toLocaleString('en-US')} over the limit of 400`);
  await page.click('#fit');
  const fitted = Number(cliOutput(['--max-length', '400', '--count'], text));
  await page.waitForFunction(() => /fitted/.test(document.querySelector('#status').textContent));
  assert.match(await statusOf(page), new RegExp(`^${fitted} characters, fitted: one color every \\d+ characters$`));
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent !== '');
  assert.equal((await clipboard(page))['text/plain'], cliOutput(['--max-length', '400'], text));

  await page.click('#limit-value', { clickCount: 3 });
  await page.keyboard.type('20');
  await page.waitForFunction(() => /^Does not fit into 20/.test(document.querySelector('#status').textContent));
  await page.click('#copy');
  await page.waitForFunction(() => /^Nothing was copied/.test(document.querySelector('#notice').textContent));
  await page.close();
});

test('a template that cannot be used is explained, and nothing is copied', async () => {
  const { page } = await freshPage();
  await page.type('#text', 'abc');
  await chooseByKeys(page, '#format', 'Template');
  await page.click('#pattern', { clickCount: 3 });
  await page.keyboard.type('{x}');
  const refusal = runCli(['--template', '{x}'], Buffer.from('abc')).errors
    .replace(/^hueloom-html: /, '').split('\n')[0];
  await waitForStatus(page, `No output: ${refusal}`);
  await page.click('#copy');
  await page.waitForFunction(() => /^Nothing was copied/.test(document.querySelector('#notice').textContent));
  await page.close();
});

test('Download writes the file that Save As writes', async () => {
  const { page } = await freshPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: chromium.downloads });
  const text = 'Saved as a page';
  await page.type('#text', text);
  await page.click('#background-hex', { clickCount: 3 });
  await page.keyboard.type('202020');
  await waitForCount(page, [], text);
  await page.click('#download');
  const file = path.join(chromium.downloads, 'hueloom.html');
  await waitForFile(file);
  assert.equal(fs.readFileSync(file, 'utf8'), cliOutput(['--page', '--background', '202020'], text));

  const before = await statusOf(page);
  await chooseByKeys(page, '#format', 'SVG picture');
  const picture = ['--format', 'svg', '--background', '202020'];
  await page.waitForFunction((old) => document.querySelector('#status').textContent !== old, {}, before);
  await page.click('#download');
  const svg = path.join(chromium.downloads, 'hueloom.svg');
  await waitForFile(svg);
  assert.equal(fs.readFileSync(svg, 'utf8'), cliOutput(picture, text));

  await chooseByKeys(page, '#format', 'ANSI terminal colors');
  await waitForCount(page, ['--format', 'ansi'], text);
  await page.click('#download');
  const plain = path.join(chromium.downloads, 'hueloom.txt');
  await waitForFile(plain);
  assert.equal(fs.readFileSync(plain, 'utf8'), cliOutput(['--format', 'ansi'], text));
  await page.close();
});

test('the preview shows each character in its colour at its place, over the background', async () => {
  const { page } = await freshPage();
  // Full blocks fill their cells, so their middle pixel is the colour itself;
  // the font is the page's own.
  const text = '█ █ █\n██ ██';
  await page.type('#text', text);
  await waitForCount(page, [], text);
  await page.evaluate(() => document.fonts.ready);
  assert.ok(await page.evaluate(() => document.fonts.check('14px "DejaVu Sans Mono"')));
  const colours = cliOutput(['--template', '{rrggbb}{c}', '--line-end', '\n'], text)
    .split('\n').filter(Boolean).map((line) => line.match(/[0-9a-f]{6}(?=.)/g));
  const cells = await page.$$eval('#preview .line', (lines) => lines.map((line) =>
    [...line.children].map((span) => {
      const box = span.getBoundingClientRect();
      return { text: span.textContent, x: box.x + scrollX + box.width / 2, y: box.y + scrollY + box.height / 2 };
    })));
  const shot = await page.screenshot({ encoding: 'binary', type: 'png', fullPage: true });
  const pixels = await page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(data)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
  }, Array.from(shot));
  const at = (x, y) => {
    const i = (Math.round(y) * pixels.width + Math.round(x)) * 4;
    return pixels.data.slice(i, i + 3).map((v) => v.toString(16).padStart(2, '0')).join('');
  };
  assert.equal(cells.length, colours.length);
  cells.forEach((line, row) => {
    assert.equal(line.length, colours[row].length);
    line.forEach((cell, column) => {
      if (cell.text === '█') {
        assert.equal(at(cell.x, cell.y), colours[row][column], `line ${row + 1}, column ${column + 1}`);
      } else {
        assert.equal(at(cell.x, cell.y), 'ffcc00', `the background at line ${row + 1}, column ${column + 1}`);
      }
    });
  });
  await page.close();
});

// The preview is changed in place from one edit to the next: after each, it
// holds the text's lines and each character in hueloom-html's colour, and
// nothing of what it showed before.
test('the preview follows every edit: lines and characters added, taken away and recoloured', async () => {
  const { page } = await freshPage();
  const shown = () => page.$$eval('#preview .line', (lines) => lines.map((line) =>
    [...line.childNodes].map((span) => {
      const [red, green, blue] = getComputedStyle(span).color.match(/\d+/g).map(Number);
      const hex = ((red << 16) | (green << 8) | blue).toString(16).padStart(6, '0');
      return `${hex}${span.textContent}`;
    }).join('')));
  const expect = async (args, text, step) => {
    await waitForCount(page, args, text);
    const colours = cliOutput([...args, '--template', '{rrggbb}{c}', '--line-end', '\n'], text);
    assert.deepEqual(await shown(), colours.split('\n').slice(0, -1), step);
  };
  const press = async (...keys) => { for (const key of keys) await page.keyboard.press(key); };
  let text = 'Hello, world\nsecond line\nthe third and last';
  await page.type('#text', text);
  await expect([], text, 'typed');
  await page.keyboard.down('Control');
  await press('Home');
  await page.keyboard.up('Control');
  await press('Delete', 'Delete', 'Delete');
  text = text.slice(3);
  await expect([], text, 'a shorter first line');
  await press('ArrowDown', 'Home', 'Backspace');
  text = text.replace('\n', '');
  await expect([], text, 'two lines made one');
  await page.keyboard.type('a word long enough to wrap the line it lands on past the box\n\n');
  text = text.replace('second', 'a word long enough to wrap the line it lands on past the box\n\nsecond');
  await expect([], text, 'lines added, wrapped and empty');
  await page.click('#swap');
  const swapped = ['--stops', (await page.$$eval('#stops .hex', (fields) => fields.map((field) => field.value))).join(',')];
  await expect(swapped, text, 'recoloured only');
  await page.focus('#text');
  await page.keyboard.down('Control');
  await press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type('ok');
  text = 'ok';
  await expect(swapped, text, 'all but two characters taken away');
  await page.close();
});

test('Russian: chosen by the browser, switched by keys, and remembered with the choices', async () => {
  const context = await chromium.browser.createBrowserContext();
  const { page } = await openPage(context, server.url, { languages: ['ru-RU', 'ru'] });
  assert.equal(await page.$eval('h1 + p', (element) => element.textContent),
    'Текст с градиентом для веб-страниц, форумов, почты и чатов.');
  const text = 'Привет';
  await page.type('#text', text);
  const count = Number(cliOutput(['--count'], text));
  await waitForStatus(page, `${count.toLocaleString('ru-RU')} символов`);
  await chooseByKeys(page, '#format', 'BBCode');
  await chooseByKeys(page, '#language', 'English');
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  assert.equal(await page.$eval('#copy', (element) => element.textContent), 'Copy');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#language', (element) => element.value), 'en');
  assert.equal(await page.$eval('#format', (element) => element.value), 'bbcode');

  // A stored value that makes no sense gives the defaults.
  await page.evaluate(() => localStorage.setItem('hueloom.settings', '{"language":"ru","stops":[]}'));
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#format', (element) => element.value), 'font');
  assert.equal(await page.$eval('#language', (element) => element.value), 'ru');
  await context.close();
});

test('every control is reached with Tab in order and has a name', async () => {
  const { page } = await freshPage();
  await chooseByKeys(page, '#format', 'Template');
  await page.click('#limit');
  // A click on the heading puts the start of the Tab order at the top.
  await page.click('h1');
  const reached = [];
  for (let i = 0; i < 80; ++i) {
    await page.keyboard.press('Tab');
    const id = await page.evaluate(() => {
      const element = document.activeElement;
      return element.id || `${element.tagName}:${element.getAttribute('aria-label')}`;
    });
    if (reached.includes(id)) break;
    reached.push(id);
  }
  const order = ['language', 'text', 'whole', 'INPUT:First color, picker', 'INPUT:First color, hex',
    'BUTTON:Move First color down', 'INPUT:Last color, picker', 'INPUT:Last color, hex',
    'BUTTON:Move Last color up', 'add-stop', 'swap', 'background-picker', 'background-hex',
    'direction', 'space', 'mirror', 'format', 'pattern', 'line-end', 'merge', 'plain-blanks', 'limit',
    'limit-value', 'fit', 'copy', 'download', 'preview'];
  assert.deepEqual(reached.filter((id) => !id.startsWith('BODY')), order);

  const snapshot = await page.accessibility.snapshot({ interestingOnly: true });
  const unnamed = [];
  const walk = (node) => {
    if (['textbox', 'checkbox', 'combobox', 'button', 'spinbutton', 'ColorWell'].includes(node.role) &&
      !node.name) unnamed.push(node.role);
    (node.children || []).forEach(walk);
  };
  walk(snapshot);
  assert.deepEqual(unnamed, []);
  await page.close();
});

// WCAG 2's contrast of two sRGB colours, from their relative luminance.
function contrast(one, other) {
  const luminance = (rgb) => rgb.map((value) => {
    const channel = value / 255;
    return channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
  }).reduce((sum, channel, at) => sum + channel * [0.2126, 0.7152, 0.0722][at], 0);
  const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// The page's own text, in every part a user can open, over what lies under
// it; the preview's colours are the user's own choice.
test('the page\'s own text has a contrast of at least 4.5:1', async () => {
  const { page } = await freshPage();
  await chooseByKeys(page, '#format', 'Template');
  await page.click('#limit');
  await page.type('#text', Array.from({ length: 20 }, (_, line) => `line ${line + 1}`).join('\n'));
  await page.waitForFunction(() => !document.querySelector('#left-out').hidden);
  const texts = await page.evaluate(() => {
    const rgb = (color) => color.match(/[\d.]+/g).map(Number);
    const under = (element) => {
      for (let at = element; at; at = at.parentElement) {
        const color = rgb(getComputedStyle(at).backgroundColor);
        if (color.length < 4 || color[3] > 0) return color.slice(0, 3);
      }
      return [255, 255, 255];
    };
    const controls = 'input[type="text"], textarea, select, button';
    return [...document.querySelectorAll('body *')]
      .filter((element) => !element.closest('#preview') && !element.closest(':disabled') &&
        element.getClientRects().length > 0 &&
        (element.matches(controls) || [...element.childNodes].some((node) =>
          node.nodeType === Node.TEXT_NODE && node.data.trim() !== '')))
      .map((element) => ({
        what: `${element.tagName}#${element.id}: ${(element.textContent || element.value).slice(0, 30)}`,
        color: rgb(getComputedStyle(element).color).slice(0, 3),
        background: under(element),
      }));
  });
  assert.ok(texts.length > 20, `only ${texts.length} texts found`);
  const faint = texts.filter(({ color, background }) => contrast(color, background) < 4.5)
    .map(({ what, color, background }) => `${what} (${contrast(color, background).toFixed(2)})`);
  assert.deepEqual(faint, []);
  await page.close();
});

test('a whole pasted text is worked in the Worker, with its progress, and comes out as hueloom-html --no-limits writes it', async () => {
  const { page } = await freshPage();
  const text = Array.from({ length: 3000 }, (_, i) => `line ${i}: ${'ab '.repeat(i % 30)}`).join('\n');
  await page.evaluate((value) => navigator.clipboard.writeText(value), text);
  await page.click('#whole');
  await waitForStatus(page, '0 characters');
  // Every step of the bar, as the page sets it.
  await page.$eval('#progress', (bar) => {
    window.barSteps = [];
    new MutationObserver(() => window.barSteps.push(bar.hidden ? 'hidden' : bar.value))
      .observe(bar, { attributes: true, attributeFilter: ['value', 'hidden'] });
  });
  await page.focus('#text');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  await waitForCount(page, ['--no-limits'], text);
  assert.equal(await page.$eval('#progress', (element) => element.hidden), true);
  // Shown from nothing done to all done, never going back, through the
  // reading, the count and the colouring, then hidden.
  const steps = await page.evaluate(() => window.barSteps);
  assert.equal(steps.at(-1), 'hidden');
  const values = steps.slice(steps.lastIndexOf(0), -1);
  assert.ok(values.every((value, at) => at === 0 || value >= values[at - 1]), values.join());
  assert.equal(values.at(-1), 1);
  assert.ok(values.filter((value) => value > 0 && value < 1).length > 100, values.join());
  // The preview shows the text's beginning, each of its characters an
  // element of the page, and says that Copy takes all of it.
  const shown = await page.$$eval('#preview .line', (rows) => rows.map((row) => row.textContent));
  assert.ok(shown.length > 1 && text.startsWith(shown.join('\n')), shown.slice(-2).join('|'));
  assert.ok(shown.join('').length < text.length / 2);
  assert.equal(await page.$eval('#left-out', (element) => (element.hidden ? '' : element.textContent)),
    'The preview shows the beginning of the text; Copy and Download take all of it.');
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent !== '');
  assert.equal((await clipboard(page))['text/plain'], cliOutput(['--no-limits'], text));
  await page.close();
});

// The page's font comes as the whole font and a face cut from it for Latin
// and Cyrillic: such a text fetches the cut face alone, and each text draws
// as it does with the whole font.
test('a Latin and Cyrillic text fetches the cut face alone, and every text draws as with the whole font', async () => {
  const own = await serve();
  const { page, errors } = await openPage(chromium.browser, own.url);
  try {
    const fonts = () => own.requests.filter((url) => url.endsWith('.woff2')).sort();
    const latin = 'Hello, “world” — ok…\nПривет, мир № 1 €\nœ Š ґ █▓▒░ ┌─┐';
    await page.focus('#text');
    await page.keyboard.sendCharacter(latin);
    await waitForCount(page, [], latin);
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(fonts(), ['/DejaVuSansMono-latin-cyrillic.woff2']);
    const previewShot = async () => {
      await page.$eval('#preview', (preview) => preview.scrollTo(0, 0));
      await page.evaluate(() => document.fonts.ready);
      return (await page.$('#preview')).screenshot({ type: 'png' });
    };
    // Beyond the cut face: Latin letters and Greek, marks on letters it
    // has, characters made of those (≠ is = and a stroke; ḗ is e and two
    // marks) and the same as sequences, Arabic's joined forms, and symbols.
    const samples = [latin, 'łğő λόγος α\u0301 Ω', 'е\u0301 a\u0308 x\u0651 e\u0332\u0301',
      '∑ ≠ ∞ ← ḗ Ǻ Å', '=\u0338 e\u0304\u0301 A\u030a', 'سلام عليكم', '★ ☺ ⌘ ∀x ∈ ℝ'];
    for (const sample of samples) {
      await page.$eval('#text', (area) => { area.value = ''; });
      await page.focus('#text');
      await page.keyboard.sendCharacter(sample);
      await waitForCount(page, [], sample);
      const faces = await previewShot();
      await page.evaluate(async () => {
        if (![...document.fonts].some((face) => face.family === 'Whole font')) {
          const bytes = await (await fetch('DejaVuSansMono.woff2')).arrayBuffer();
          document.fonts.add(await new FontFace('Whole font', bytes).load());
        }
        document.querySelector('#preview').style.fontFamily = '"Whole font"';
      });
      const whole = await previewShot();
      await page.$eval('#preview', (preview) => { preview.style.fontFamily = ''; });
      assert.ok(faces.equals(whole), `${sample} draws otherwise than with the whole font`);
    }
    assert.ok(fonts().includes('/DejaVuSansMono.woff2'), fonts().join());
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
    await own.close();
  }
});

// Thai, Lao, Khmer and Burmese wrap by ICU's dictionaries, which the page
// fetches only for a text that has those scripts.
test('a Thai text fetches its dictionary, and then wraps and copies as hueloom-html does', async () => {
  const { page, errors } = await freshPage();
  const dictionaries = () => server.requests.filter((url) => url.startsWith('/dictionaries/'));
  const asked = dictionaries().length;
  await page.type('#text', 'Latin text first');
  await waitForCount(page, [], 'Latin text first');
  assert.equal(dictionaries().length, asked);
  const thai = 'ภาษาไทยเป็นภาษาที่มีวรรณยุกต์และไม่เว้นวรรคระหว่างคำ'.repeat(2);
  await page.$eval('#text', (area) => { area.value = ''; });
  await page.evaluate((value) => navigator.clipboard.writeText(value), thai);
  await page.focus('#text');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  await waitForCount(page, [], thai);
  assert.ok(dictionaries().includes('/dictionaries/thaidict.dat'), dictionaries().join());
  const lines = await page.$$eval('#preview .line', (rows) => rows.map((row) => row.textContent));
  const wrapped = cliOutput(['--format', 'template', '--template', '{c}', '--line-end', '\n'], thai);
  assert.deepEqual(lines, wrapped.split('\n').slice(0, -1));
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent === 'Copied.');
  assert.equal((await clipboard(page))['text/plain'], cliOutput([], thai));
  // The Worker, for the whole text, is handed the dictionaries too.
  const khmer = ` ${'ភាសាខ្មែរជាភាសាផ្លូវការរបស់ប្រទេសកម្ពុជា '.repeat(30)}`;
  await page.click('#whole');
  await page.focus('#text');
  await page.keyboard.press('End');
  await page.keyboard.sendCharacter(khmer);
  await waitForCount(page, ['--no-limits'], thai + khmer);
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent === 'Copied.');
  assert.equal((await clipboard(page))['text/plain'], cliOutput(['--no-limits'], thai + khmer));
  assert.deepEqual(errors, []);
  await page.close();
});

test('a dictionary that cannot be fetched is said, and nothing is shown or copied', async () => {
  const refusing = await serve({ refuse: /^\/dictionaries\// });
  const { page } = await openPage(chromium.browser, refusing.url);
  const origin = refusing.url.replace(/\/$/, '');
  await chromium.browser.defaultBrowserContext().overridePermissions(origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.type('#text', 'ok ');
  await waitForCount(page, [], 'ok ');
  await page.keyboard.sendCharacter('ภาษาไทย');
  const failure = 'The line-break dictionary for Thai could not be loaded (404 Not Found); ' +
    'without it the text would wrap otherwise than in the window, so nothing is shown or copied';
  await waitForStatus(page, failure);
  assert.equal(await page.$eval('#preview', (box) => box.textContent), '');
  await page.click('#copy');
  await page.waitForFunction(() => document.querySelector('#notice').textContent !== '');
  assert.equal(await page.$eval('#notice', (element) => element.textContent),
    `Nothing was copied. ${failure}.`);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'before');
  await page.close();
  await refusing.close();
});

test('nothing leaves the page: every request is for the page\'s own files', async () => {
  const { page } = await freshPage();
  const outside = [];
  page.on('request', (request) => {
    if (!request.url().startsWith(server.url) && !/^(data|blob):/.test(request.url())) {
      outside.push(request.url());
    }
  });
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.type('#text', 'offline');
  await page.click('#whole');
  await waitForCount(page, ['--no-limits'], 'offline');
  assert.deepEqual(outside, []);
  await page.close();
});

test('the single file works opened from disk', async () => {
  const { page, errors } = await openPage(chromium.browser, pathToFileURL(singleFile).href);
  // It carries the break dictionaries too.
  const text = 'From a file: ภาษาไทยเป็นภาษาที่มีวรรณยุกต์';
  await page.type('#text', text);
  await waitForCount(page, [], text);
  await page.click('#whole');
  await waitForCount(page, ['--no-limits'], text);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a browser without WebAssembly gets a message, not a blank page', async () => {
  const page = await chromium.browser.newPage();
  await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
  await page.goto(server.url);
  await page.waitForSelector('#alert:not([hidden])');
  assert.match(await page.$eval('#alert', (element) => element.textContent), /WebAssembly/);
  await page.close();
});
