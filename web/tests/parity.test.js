// The module inside the page writes what hueloom-html writes, byte for byte:
// the same output, the same messages and the same exit status, refusals
// included, over texts and options that reach every part of the engine.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { loadBuiltEngine, runCli, engineDir } = require('./support/engine.js');

// The names an option takes, as the program lists them when it refuses
// another: so formats, spaces and directions added later are covered too.
function namesOf(option) {
  const { errors } = runCli([option, '?'], '');
  const listed = /\(expected ([^)]*)\)/.exec(errors);
  assert.ok(listed, `no list of names in: ${errors}`);
  return listed[1].split(/, | or /).filter((name) => !/^\d+-\d+$/.test(name));
}

const utf8 = (text) => Buffer.from(text, 'utf8');
const bytes = (...values) => Buffer.from(values);

const texts = {
  ascii: utf8('Hello, world!\nA second line of text'),
  wrapped: utf8('The quick brown fox jumps over the lazy dog, '.repeat(6)),
  'beyond 14 lines': utf8(Array.from({ length: 20 }, (_, i) => `line ${i + 1}`).join('\n')),
  cyrillic: utf8('Привет, мир! Градиентный текст для форума и почты.'),
  thai: utf8('ภาษาไทยเป็นภาษาที่มีวรรณยุกต์และไม่เว้นวรรคระหว่างคำ'.repeat(2)),
  'lao khmer burmese': utf8('ພາສາລາວເປັນພາສາທີ່ສວຍງາມ ភាសាខ្មែរជាភាសាផ្លូវការ မြန်မာဘာသာစကားသည်လှပသည်'),
  cjk: utf8('日本語のテキストと中文文本，한국어 텍스트도 있습니다。'.repeat(2)),
  emoji: utf8('👨‍👩‍👧‍👦 family 🏳️‍🌈 flag 👍🏽 ok 🇩🇪🇫🇷 keycap 1️⃣'),
  'combining marks': utf8(`e\u0301 a\u0300\u0320 n\u0303 Z${'\u0301'.repeat(40)} end`),
  bidi: utf8('abc \u202Eevil\u202C \u2067isolate\nשלום עולם مرحبا بالعالم \u202B'),
  tabs: utf8('a\tb\tc\n\tindented\tand more\t\t'),
  'CR LF and lone CR': utf8('one\r\ntwo\r\nthree\rfour\u2029five\u2028six'),
  'byte-order mark': utf8('\uFEFFwith a mark\n\uFEFFinside'),
  NUL: bytes(0x6e, 0x75, 0x6c, 0x00, 0x68, 0x65, 0x72, 0x65),
  'control characters': utf8('\x1b[31mred\x07 bell \x7f del \u0085 next'),
  'long word': utf8(`${'x'.repeat(120)} tail`),
  spaces: utf8('   \n  two  spaces  \n\n  '),
  empty: utf8(''),
  'blank lines': utf8('\n\n\n'),
  'invalid UTF-8': bytes(0x61, 0xff, 0x62),
  'cut sequence': bytes(0x61, 0x62, 0xe2, 0x82),
  'overlong sequence': bytes(0xc0, 0xaf),
  surrogate: bytes(0x61, 0xed, 0xa0, 0x80),
};

const formats = namesOf('--format');
const spaces = namesOf('--space');
const directions = namesOf('--direction');

// The template format needs a pattern; every other format stands alone.
function formatOptions(format) {
  return format === 'template'
    ? ['--format', 'template', '--template', '<{RRGGBB}|{r},{g},{b}>{c}', '--line-end', '|\n']
    : ['--format', format];
}

const sixteenStops = Array.from({ length: 16 }, (_, i) =>
  (i * 0x0f0f0f).toString(16).padStart(6, '0')).join(',');

const optionSets = [
  ...directions.flatMap((direction) =>
    [['--direction', direction], ['--direction', direction, '--format', 'span', '--mirror']]),
  ...spaces.flatMap((space) => [['--space', space], ['--space', space, '--mirror']]),
  ['--first', '#ff8000', '--last', '0080FF'],
  ['--stops', 'FF0000,00FF00,0000FF'],
  ['--stops', sixteenStops, '--space', 'oklch'],
  ['--stops', '112233,445566,778899', '--first', 'ABCDEF', '--direction', 'top-to-bottom'],
  ['--merge'],
  ['--plain-blanks'],
  ['--keep-spaces', '--format', 'span'],
  ['--merge', '--plain-blanks', '--keep-spaces'],
  ...formats.map((format) => [...formatOptions(format), '--merge', '--plain-blanks']),
  ['--count'],
  ['--count', '--format', 'bbcode', '--merge'],
  ['--max-length', '400'],
  ['--max-length', '4000', '--format', 'span'],
  ['--max-length', '400', '--count'],
  ['--max-length', '5'],
  ['--max-length', '0'],
  ['--page'],
  ['--page', '--format', 'span', '--background', '102030'],
  ['--page', '--max-length', '600'],
  ['--no-limits'],
  ['--no-limits', '--count'],
  ['--no-limits', '--max-length', '900', '--direction', '2'],
  ['--template', '[{rrggbb}]{c}'],
  ['--help'],
  ['--version'],
  // Refusals: the same message, and no output.
  ['--format', 'nope'],
  ['--space', 'cmyk'],
  ['--direction', '4'],
  ['--stops', 'FF0000'],
  ['--stops', `${sixteenStops},FFFFFF`],
  ['--stops', 'FF0000,,00FF00'],
  ['--first', 'GGGGGG'],
  ['--page', '--format', 'bbcode'],
  ['--background', '000000'],
  ['--format', 'template'],
  ['--template', '{x}{c}'],
  ['--line-end', '\n'],
  ['--max-length', 'abc'],
  ['--max-length'],
  ['--mirror=yes'],
  ['--frobnicate'],
  ['first.txt', 'second.txt'],
];

const cases = [
  ...Object.entries(texts).flatMap(([name, input]) =>
    [[], ...formats.map(formatOptions)].map((args) => ({ name, input, args }))),
  ...optionSets.flatMap((args) =>
    ['ascii', 'emoji', 'beyond 14 lines'].map((name) => ({ name, input: texts[name], args }))),
  {
    name: 'a large block',
    input: utf8(Array.from({ length: 3000 }, (_, i) => `row ${i} ${'ab '.repeat(i % 40)}`).join('\n')),
    args: ['--no-limits', '--format', 'ansi'],
  },
];

test('the module writes what hueloom-html writes', async (t) => {
  const engine = await loadBuiltEngine();
  assert.ok(formats.length >= 6 && spaces.length >= 5 && directions.length >= 4);
  for (const { name, input, args } of cases) {
    await t.test(`${name}: ${JSON.stringify(args)}`, async () => {
      const expected = runCli(args, input);
      const got = await engine.withDictionaries(() => engine.run(args, input));
      assert.equal(got.errors, expected.errors);
      assert.equal(got.status, expected.status);
      assert.ok(Buffer.from(got.output).equals(expected.output),
        `output differs:\n${Buffer.from(got.output).toString()}\n---\n${expected.output}`);
    });
  }
});

// The break dictionaries are loaded only for a text of their scripts, and
// only then does the module break it: after the load, the same bytes as
// hueloom-html, which has them all.
test('a dictionary is loaded when a text first needs it, and the output is hueloom-html\'s', async () => {
  const asked = [];
  const engine = await loadBuiltEngine({
    loadDictionary: (name) => {
      asked.push(name);
      return fs.promises.readFile(path.join(engineDir, 'site', 'dictionaries', `${name}.dat`));
    },
  });
  const khmer = utf8('ភាសាខ្មែរជាភាសាផ្លូវការរបស់ប្រទេសកម្ពុជា '.repeat(4));
  const steps = [
    { input: texts.ascii, args: [], needs: [] },
    { input: texts.cyrillic, args: ['--format', 'span'], needs: [] },
    { input: texts.thai, args: [], needs: ['thaidict'] },
    { input: texts.thai, args: ['--direction', 'top-to-bottom', '--format', 'bbcode'], needs: [] },
    { input: khmer, args: ['--no-limits'], needs: ['khmerdict'] },
    { input: texts['lao khmer burmese'], args: [], needs: ['laodict', 'burmesedict'] },
    { input: Buffer.concat([texts.thai, khmer]), args: ['--max-length', '900'], needs: [] },
  ];
  for (const { input, args, needs } of steps) {
    const before = engine.run(args, input);
    if (needs.length > 0) {
      // Until then the module refuses to break the text at all.
      assert.deepEqual(before, { status: -1, missing: needs });
    }
    const got = await engine.withDictionaries(() => engine.run(args, input));
    const expected = runCli(args, input);
    assert.equal(got.status, expected.status, got.errors);
    assert.ok(Buffer.from(got.output).equals(expected.output), `${args} differs`);
  }
  assert.deepEqual(asked, ['thaidict', 'khmerdict', 'laodict', 'burmesedict']);
});

test('a dictionary that cannot be had is named, nothing is broken without it, and it is tried again', async () => {
  const read = (name) => fs.readFileSync(path.join(engineDir, 'site', 'dictionaries', `${name}.dat`));
  const answers = [
    { give: () => Promise.reject(new Error('404 Not Found')), reason: '404 Not Found' },
    { give: () => Promise.resolve(utf8('<html>not found</html>'.repeat(4))), reason: 'not a dictionary the engine can read' },
    // ICU takes another dictionary's package, which holds no Thai.
    { give: () => Promise.resolve(read('laodict')), reason: 'not a dictionary the engine can read' },
    { give: () => Promise.resolve(read('thaidict')) },
  ];
  let answer = 0;
  const engine = await loadBuiltEngine({ loadDictionary: () => answers[answer].give() });
  for (; answer < answers.length; ++answer) {
    const { reason } = answers[answer];
    const asking = engine.withDictionaries(() => engine.preview([], texts.thai, false));
    if (reason) {
      await assert.rejects(asking, (error) => error.dictionary === 'thaidict' && error.reason === reason);
    } else {
      const preview = await asking;
      assert.equal(preview.status, 0);
      assert.equal(`${preview.length}\n`, runCli(['--count'], texts.thai).output.toString());
    }
  }
});

test('a refused run writes nothing', async () => {
  const engine = await loadBuiltEngine();
  for (const [args, input] of [[['--max-length', '5'], texts.ascii], [[], texts['invalid UTF-8']],
    [['--format', 'nope'], texts.ascii]]) {
    const { status, output, errors } = engine.run(args, input);
    assert.notEqual(status, 0);
    assert.equal(output.length, 0);
    assert.match(errors, /^hueloom-html: /);
  }
});

// The streams stay open from run to run: each run reads its own text from
// the start, whatever the last one left unread or refused.
test('runs one after another do not leak into each other', async () => {
  const engine = await loadBuiltEngine();
  const first = engine.run(['--format', 'bbcode'], texts.cyrillic);
  const before = [
    [['--no-limits'], cases.find((one) => one.name === 'a large block').input],
    [[], texts['invalid UTF-8']],
    [['--format', 'nope'], texts['beyond 14 lines']],
    [[], texts['beyond 14 lines']],
    [['--max-length', '5'], texts.wrapped],
    [['--no-limits'], Buffer.concat([utf8(`${'x'.repeat(200000)}\n`), bytes(0xff)])],
  ];
  for (const [args, input] of before) {
    engine.run(args, input);
    assert.deepEqual(engine.run(['--format', 'bbcode'], texts.cyrillic), first, JSON.stringify(args));
    engine.preview(args, input, true);
    assert.deepEqual(engine.run(['--format', 'bbcode'], texts.cyrillic), first, `preview ${JSON.stringify(args)}`);
  }
});

// The preview's colours and count are the ones hueloom-html writes: each
// character in the colour of its element, and the length its --count gives.
test('the preview shows the colours and the length that hueloom-html writes', async () => {
  const engine = await loadBuiltEngine();
  const hex = (color) => color.toString(16).padStart(6, '0');
  const optionSets = [[], ['--direction', 'top-to-bottom', '--mirror'], ['--stops', 'FF0000,00FF00,0000FF', '--space', 'oklab'],
    ['--max-length', '300'], ['--no-limits', '--direction', '1']];
  for (const name of ['ascii', 'wrapped', 'beyond 14 lines', 'cyrillic', 'thai', 'emoji', 'combining marks', 'tabs', 'NUL', 'long word']) {
    for (const options of optionSets) {
      const preview = await engine.withDictionaries(() => engine.preview(options, texts[name], true));
      assert.equal(preview.status, 0);
      const lines = Array.from({ length: preview.lineCount }, () => '');
      for (const glyph of preview.glyphs) {
        lines[glyph.line] += `${hex(glyph.color)}${glyph.text}`;
      }
      const colours = runCli([...options, '--template', '{rrggbb}{c}', '--line-end', '|'], texts[name]);
      const fitted = options.includes('--max-length');
      // The template's own length differs, so a fitted preview is compared on its count alone.
      if (!fitted) {
        assert.equal(lines.map((line) => `${line}|`).join(''), colours.output.toString('utf8'), `${name} ${options}`);
      }
      // A preview of the first lines, and of their first characters,
      // describes those characters alone.
      for (const [lines, characters] of [[0, 5], [1, 1000], [3, 1000], [3, 5], [1000, 7]]) {
        const first = engine.preview(options, texts[name], true, lines, characters);
        assert.deepEqual({ ...first, glyphs: [] }, { ...preview, glyphs: [] }, `${name} ${options}`);
        assert.deepEqual(first.glyphs,
          preview.glyphs.filter((glyph) => glyph.line < lines).slice(0, characters),
          `${name} ${options} ${lines} ${characters}`);
      }
      const count = runCli([...options, '--count'], texts[name]);
      if (preview.fits) {
        assert.equal(`${preview.length}\n`, count.output.toString('utf8'), `${name} ${options}`);
      } else {
        assert.equal(count.status, 3);
        assert.match(count.errors, new RegExp(`takes ${preview.oneColorLength}\n`));
      }
    }
  }
});
