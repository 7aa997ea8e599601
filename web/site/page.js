// The page: its controls become the arguments a user would give
// hueloom-html, and the engine does the rest. Nothing here computes a colour,
// a length or a format; the page only shows and hands on what the engine gives.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const STORE_KEY = 'hueloom.settings';
  // The preview of a whole text shows this many lines, and of those this many
  // characters, each an element of its own, which the page lays out on its
  // own thread; the output has all.
  const PREVIEW_LINES = 500;
  const PREVIEW_CHARACTERS = 20000;
  const HEX = /^#?[0-9A-Fa-f]{6}$/;

  let texts = HUELOOM_TEXTS.en;
  let engine = null;
  let names = null;
  let state = null;
  let worker = null;
  const workerJobs = new Map();
  let nextJob = 1;
  let shownJob = 0;

  const say = (key, ...values) => values.reduce(
    (text, value, index) => text.replace(`%${index + 1}`, value), texts[key] ?? key);

  function showAlert(message) {
    $('alert').textContent = message;
    $('alert').hidden = false;
    $('app').hidden = true;
  }

  // ---- Choices and their memory -------------------------------------------

  function defaults() {
    const language = (navigator.languages || [navigator.language || 'en'])
      .some((tag) => /^ru\b/i.test(tag)) ? 'ru' : 'en';
    return {
      language,
      whole: false,
      stops: [names.defaults.first, names.defaults.last],
      background: names.defaults.background,
      direction: names.defaults.direction,
      space: names.defaults.space,
      mirror: false,
      format: names.defaults.format,
      pattern: '[c={RRGGBB}]{c}',
      lineEnd: '\\n',
      merge: false,
      plainBlanks: false,
      keepSpaces: false,
      limit: false,
      limitValue: '10000',
      fit: false,
      formatted: false,
    };
  }

  // A stored value of the wrong kind, or a name the engine does not know,
  // makes the whole of it the defaults, as the window does with a bad file.
  function valid(stored, fresh) {
    const isHex = (value) => typeof value === 'string' && /^[0-9A-F]{6}$/.test(value);
    if (!stored || typeof stored !== 'object') return false;
    for (const [key, value] of Object.entries(fresh)) {
      if (typeof stored[key] !== typeof value) return false;
    }
    return ['en', 'ru'].includes(stored.language) &&
      Array.isArray(stored.stops) && stored.stops.length >= names.stops.min &&
      stored.stops.length <= names.stops.max && stored.stops.every(isHex) &&
      isHex(stored.background) &&
      names.directions.some((direction) => direction.name === stored.direction) &&
      names.spaces.includes(stored.space) &&
      names.formats.some((format) => format.name === stored.format) &&
      /^\d{1,10}$/.test(stored.limitValue);
  }

  function load() {
    const fresh = defaults();
    try {
      const stored = JSON.parse(localStorage.getItem(STORE_KEY));
      if (valid(stored, fresh)) {
        const picked = {};
        for (const key of Object.keys(fresh)) picked[key] = stored[key];
        return picked;
      }
    } catch (error) {
      // No storage, or not JSON: the defaults.
    }
    return fresh;
  }

  function save() {
    try {
      localStorage.setItem(STORE_KEY, JSON.stringify(state));
    } catch (error) {
      // Storage full or refused: the choices last for this visit.
    }
  }

  // ---- The arguments ------------------------------------------------------

  // "\n" and "\t" typed in the line-end field stand for the characters.
  const unescape = (text) => text.replace(/\\(n|t|\\)/g,
    (_, code) => ({ n: '\n', t: '\t', '\\': '\\' })[code]);

  const formatNamed = (format) => names.formats.find((row) => row.name === format);
  const isHtml = (format) => formatNamed(format).html;

  // The arguments for a run; `fitted` adds the limit, which for the output
  // only counts when fitting is on, as the window copies a text over its
  // limit unless told to fit it.
  function argsFor(withLimit) {
    const args = ['--stops', state.stops.join(','), '--direction', state.direction,
      '--space', state.space];
    if (state.mirror) args.push('--mirror');
    args.push('--format', state.format);
    if (state.format === 'template') args.push('--template', state.pattern);
    if (formatNamed(state.format).lineEnd) args.push('--line-end', unescape(state.lineEnd));
    // A picture is drawn over the background, as Save As draws it.
    if (state.format === 'svg') args.push('--background', state.background);
    if (state.merge) args.push('--merge');
    if (state.plainBlanks) args.push('--plain-blanks');
    if (state.keepSpaces && isHtml(state.format)) args.push('--keep-spaces');
    if (state.limit && withLimit) args.push('--max-length', state.limitValue);
    if (state.whole) args.push('--no-limits');
    return args;
  }

  // ---- The engine, here or in the Worker ----------------------------------

  // The single-file page carries the module and the dictionaries as base64.
  function carried(id) {
    const element = document.getElementById(id);
    return element && Uint8Array.from(atob(element.textContent), (char) => char.charCodeAt(0));
  }

  const engineOptions = () => {
    const wasmBinary = carried('engine-wasm');
    return wasmBinary ? { wasmBinary } : {};
  };

  // ICU's break dictionaries for Thai, Lao, Khmer and Burmese are large, so
  // each is fetched only when a text first needs it, and kept for the visit.
  const dictionaries = new Map();
  function loadDictionary(name) {
    if (!dictionaries.has(name)) {
      const bytes = carried(`dictionary-${name}`);
      $('status').textContent = say('loadingDictionary', scriptOf(name));
      const loaded = bytes ? Promise.resolve(bytes) : fetch(`dictionaries/${name}.dat`)
        .then((response) => {
          if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
          return response.arrayBuffer();
        })
        .then((buffer) => new Uint8Array(buffer));
      loaded.catch(() => dictionaries.delete(name));
      dictionaries.set(name, loaded);
    }
    return dictionaries.get(name);
  }

  function startWorker() {
    try {
      const inline = document.getElementById('engine-script');
      if (inline) {
        // The single-file page has no files beside it: the Worker is made
        // from the scripts it carries.
        const source = [inline.textContent, $('engine-js').textContent,
          $('worker-js').textContent].join('\n;\n');
        worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
      } else {
        worker = new Worker('worker.js');
      }
      worker.onmessage = ({ data }) => {
        if (data.dictionary) {
          const name = data.dictionary;
          loadDictionary(name).then((bytes) => worker.postMessage({ op: 'dictionary', name, bytes }),
            (error) => worker.postMessage({ op: 'dictionary', name, error: error.message }));
          return;
        }
        const job = workerJobs.get(data.id);
        if (data.progress !== undefined) {
          if (job) job.progress(data.progress);
          return;
        }
        workerJobs.delete(data.id);
        if (job) job.done(data);
      };
      worker.onerror = () => { worker = null; };
      worker.postMessage({ op: 'start', options: engineOptions() });
    } catch (error) {
      worker = null;
    }
  }

  // A whole text may be large: its work goes to the Worker, so that the page
  // stays responsive, and `onProgress` hears how far its preview is, from 0
  // to 1. Without a Worker it is done here. Rejects with the engine's error
  // when a dictionary the text needs cannot be had.
  function call(op, args, input, fit, onProgress = () => {}) {
    if (!state.whole || !worker) {
      return engine.withDictionaries(() => (op === 'run' ? engine.run(args, input)
        : engine.preview(args, input, fit, PREVIEW_LINES, PREVIEW_CHARACTERS)));
    }
    return new Promise((resolve, reject) => {
      const id = nextJob++;
      workerJobs.set(id, {
        progress: onProgress,
        done: ({ result, failure }) => {
          if (failure) reject(Object.assign(new Error(failure.message), failure));
          else resolve(result);
        },
      });
      worker.postMessage({ id, op, args, input, fit, lines: PREVIEW_LINES, characters: PREVIEW_CHARACTERS });
    });
  }

  // Without its dictionary a text would not wrap as in the window: the page
  // then says so, and shows and copies nothing.
  const scriptOf = (dictionary) => texts[`dictionary_${dictionary}`] ?? dictionary;
  const dictionaryFailure = (error) =>
    say('dictionaryFailed', scriptOf(error.dictionary), error.reason);

  // ---- Showing ------------------------------------------------------------

  // Intl's formatters take long to make, and the status line asks for them
  // at every keystroke: each language's are made once.
  const formatters = new Map();
  function formattersOf(locale) {
    if (!formatters.has(locale)) {
      formatters.set(locale, { numbers: new Intl.NumberFormat(locale), plurals: new Intl.PluralRules(locale) });
    }
    return formatters.get(locale);
  }

  function number(value) {
    return formattersOf(texts.locale).numbers.format(value);
  }

  function plural(forms, count) {
    if (forms.length === 1) return forms[0];
    const form = formattersOf(texts.locale).plurals.select(count);
    return forms[{ one: 0, few: 1 }[form] ?? 2];
  }

  function characters(count) {
    return count === 1 ? texts.characters1
      : plural(texts.characters, count).replace('%1', number(count));
  }

  // The window's status line, in its words: the length against the limit,
  // and how many colours when there are more than two.
  function statusText(preview) {
    const length = lengthText(preview);
    const colors = state.stops.length;
    return colors <= 2 ? length
      : plural(texts.colors, colors).replace('%n', number(colors)).replace('%1', length);
  }

  function lengthText(preview) {
    const length = characters(preview.length);
    if (preview.limit === null) return length;
    const limit = number(preview.limit);
    if (preview.fitted && !preview.fits) {
      return say('doesNotFit', limit, characters(preview.oneColorLength));
    }
    if (preview.length > preview.limit) {
      return say('overLimit', length, number(preview.length - preview.limit), limit);
    }
    if (preview.fitted && preview.step > 1) {
      return plural(texts.fitted, preview.step).replace('%n', number(preview.step))
        .replace('%1', length);
    }
    return say('underLimit', length, number(preview.limit - preview.length), limit);
  }

  const css = (color) => `#${color.toString(16).padStart(6, '0')}`;

  // What the preview shows, kept beside its elements so that a change is
  // found without reading them back: for each line its element and, for each
  // of its characters, the character's element, text and colour.
  let shownLines = [];

  function clearPreview() {
    $('preview').replaceChildren();
    shownLines = [];
  }

  function addLine() {
    const element = document.createElement('div');
    element.className = 'line';
    $('preview').append(element);
    return { element, glyphs: [] };
  }

  function addGlyph(line) {
    const span = document.createElement('span');
    span.append('');
    line.element.append(span);
    return { span, text: '', color: -1 };
  }

  // The preview's lines and characters stay from one change to the next and
  // are changed only where they differ: a keystroke then costs the page a
  // few elements, not a new preview.
  function showPreview(preview) {
    $('preview').style.background = `#${state.background}`;
    const cut = preview.glyphs.length === PREVIEW_CHARACTERS;
    // Cut at a character, the preview ends on that character's line.
    const count = Math.min(preview.lineCount, PREVIEW_LINES,
      cut ? preview.glyphs[preview.glyphs.length - 1].line + 1 : Infinity);
    while (shownLines.length > count) shownLines.pop().element.remove();
    while (shownLines.length < count) shownLines.push(addLine());
    const used = new Array(count).fill(0);
    for (const glyph of preview.glyphs) {
      if (glyph.line >= count) break;
      const line = shownLines[glyph.line];
      const at = used[glyph.line]++;
      const shown = line.glyphs[at] ?? (line.glyphs[at] = addGlyph(line));
      if (shown.text !== glyph.text) {
        // The character's own text node takes the new one.
        shown.span.firstChild.data = glyph.text;
        shown.text = glyph.text;
      }
      if (shown.color !== glyph.color) {
        shown.span.style.color = css(glyph.color);
        shown.color = glyph.color;
      }
    }
    shownLines.forEach((line, at) => {
      while (line.glyphs.length > used[at]) line.glyphs.pop().span.remove();
    });
    const leftOut = $('left-out');
    leftOut.hidden = preview.leftOut === 0 && count === preview.lineCount;
    leftOut.textContent = preview.leftOut === 0 ? texts.previewCut
      : preview.leftOut === 1 ? texts.leftOut1 : say('leftOut', number(preview.leftOut));
  }

  // A change of the choices is remembered, then shown; the text is not
  // remembered, so a keystroke is only shown.
  function refresh() {
    save();
    return show();
  }

  async function show() {
    // "Copied." spoke of what was copied before this change.
    $('notice').textContent = '';
    const job = ++shownJob;
    const slow = state.whole && worker;
    const bar = $('progress');
    bar.hidden = !slow;
    bar.value = 0;
    let preview;
    try {
      preview = await call('preview', argsFor(true), $('text').value, state.fit, (part) => {
        if (job === shownJob) bar.value = part;
      });
    } catch (error) {
      if (job !== shownJob) return;
      if (!error.dictionary) throw error;
      $('progress').hidden = true;
      $('status').textContent = dictionaryFailure(error);
      clearPreview();
      $('left-out').hidden = true;
      return;
    }
    if (job !== shownJob) return;
    $('progress').hidden = true;
    if (preview.status !== 0) {
      // The engine's reason is hueloom-html's own message.
      $('status').textContent = say('refused', preview.errors.trim());
      return;
    }
    $('status').textContent = statusText(preview);
    showPreview(preview);
  }

  // What Copy and Download take: the output, or why there is none.
  async function output() {
    const withLimit = state.limit && state.fit;
    let result;
    try {
      result = await call('run', argsFor(withLimit), $('text').value, false);
    } catch (error) {
      if (!error.dictionary) throw error;
      return { failure: dictionaryFailure(error) };
    }
    if (result.status !== 0) {
      const preview = await call('preview', argsFor(true), $('text').value, state.fit);
      return { failure: preview.status === 0 ? statusText(preview)
        : say('refused', preview.errors.trim()) };
    }
    return { bytes: result.output };
  }

  async function copy() {
    const { bytes, failure } = await output();
    if (failure) {
      $('notice').textContent = say('nothingCopied', failure);
      return;
    }
    try {
      const flavours = { 'text/plain': new Blob([bytes], { type: 'text/plain' }) };
      if (state.formatted && isHtml(state.format)) {
        const around = engine.wrappers(parseInt(state.background, 16));
        flavours['text/html'] = new Blob([around.fragmentStart, bytes, around.fragmentEnd],
          { type: 'text/html' });
      }
      await navigator.clipboard.write([new ClipboardItem(flavours)]);
      $('notice').textContent = texts.copied;
    } catch (error) {
      $('notice').textContent = say('copyFailed', error.message);
    }
  }

  // The file Save As writes: HTML as a page over the background, a picture
  // as itself, other formats as the bare text.
  async function download() {
    const { bytes, failure } = await output();
    if (failure) {
      $('notice').textContent = say('nothingSaved', failure);
      return;
    }
    const html = isHtml(state.format);
    const parts = [bytes];
    if (html) {
      const around = engine.wrappers(parseInt(state.background, 16));
      parts.unshift(around.pageStart);
      parts.push(around.pageEnd);
    }
    const [name, type] = html ? ['hueloom.html', 'text/html']
      : state.format === 'svg' ? ['hueloom.svg', 'image/svg+xml'] : ['hueloom.txt', 'text/plain'];
    const url = URL.createObjectURL(new Blob(parts, { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    $('notice').textContent = '';
  }

  // ---- The controls -------------------------------------------------------

  function stopName(index) {
    if (index === 0) return texts.firstColor;
    if (index === state.stops.length - 1) return texts.lastColor;
    return say('stopColor', String(index + 1));
  }

  function colorPair(picker, hex, name, value, onChange) {
    picker.value = `#${value.toLowerCase()}`;
    hex.value = value;
    picker.setAttribute('aria-label', say('pickerOf', name));
    hex.setAttribute('aria-label', say('hexOf', name));
    hex.title = texts.badHex;
    picker.oninput = () => {
      hex.value = picker.value.slice(1).toUpperCase();
      hex.removeAttribute('aria-invalid');
      onChange(hex.value);
    };
    hex.oninput = () => {
      const good = HEX.test(hex.value.trim());
      hex.setAttribute('aria-invalid', String(!good));
      if (good) {
        const upper = hex.value.trim().replace('#', '').toUpperCase();
        picker.value = `#${upper.toLowerCase()}`;
        onChange(upper);
      }
    };
  }

  function buildStops(focus) {
    const list = $('stops');
    list.replaceChildren();
    state.stops.forEach((value, index) => {
      const item = document.createElement('li');
      const name = stopName(index);
      const label = document.createElement('span');
      label.className = 'color-name';
      label.textContent = name;
      const picker = document.createElement('input');
      picker.type = 'color';
      const hex = document.createElement('input');
      hex.type = 'text';
      hex.className = 'hex';
      hex.maxLength = 7;
      hex.spellcheck = false;
      hex.autocomplete = 'off';
      colorPair(picker, hex, name, value, (color) => { state.stops[index] = color; refresh(); });
      const button = (key, labelKey, disabled, action) => {
        const element = document.createElement('button');
        element.type = 'button';
        element.textContent = texts[key];
        element.setAttribute('aria-label', say(labelKey, name));
        element.disabled = disabled;
        element.dataset.action = key;
        element.onclick = action;
        return element;
      };
      const move = (by) => () => {
        const stops = state.stops;
        [stops[index], stops[index + by]] = [stops[index + by], stops[index]];
        buildStops({ index: index + by, action: by < 0 ? 'moveUp' : 'moveDown' });
        refresh();
      };
      item.append(label, picker, hex,
        button('moveUp', 'moveUpOf', index === 0, move(-1)),
        button('moveDown', 'moveDownOf', index === state.stops.length - 1, move(1)),
        button('remove', 'removeOf', state.stops.length <= names.stops.min, () => {
          state.stops.splice(index, 1);
          buildStops({ index: Math.min(index, state.stops.length - 1), action: 'remove' });
          refresh();
        }));
      list.append(item);
    });
    $('add-stop').disabled = state.stops.length >= names.stops.max;
    if (focus) {
      const item = list.children[focus.index];
      const target = item && (item.querySelector(`[data-action="${focus.action}"]:not(:disabled)`) ||
        item.querySelector('input[type="text"]'));
      if (target) target.focus();
    }
  }

  function fillSelect(select, rows, labelOf) {
    select.replaceChildren(...rows.map((row) => {
      const option = document.createElement('option');
      option.value = row;
      option.textContent = labelOf(row);
      return option;
    }));
  }

  // The formats in the engine's order, each named as the window's Settings >
  // Output names it where the page has no words of its own, and those of a
  // submenu there (Game chat) together under its name.
  function showFormats() {
    const select = $('format');
    select.replaceChildren();
    let group = null;
    for (const format of names.formats) {
      if (!format.group) {
        group = null;
      } else if (!group || group.dataset.group !== format.group) {
        group = document.createElement('optgroup');
        group.dataset.group = format.group;
        group.label = texts[format.group] ?? format.group;
        select.append(group);
      }
      const option = document.createElement('option');
      option.value = format.name;
      option.textContent = texts[`format_${format.name}`] ?? texts[format.caption] ??
        (format.caption || format.name);
      (group ?? select).append(option);
    }
  }

  function showChoices() {
    fillSelect($('direction'), names.directions.map((row) => row.name), (name) => {
      const caption = names.directions.find((row) => row.name === name).caption;
      return (texts[caption] ?? caption).trim();
    });
    fillSelect($('space'), names.spaces, (name) => texts[`space_${name}`] ?? name);
    showFormats();
    $('direction').value = state.direction;
    $('space').value = state.space;
    $('format').value = state.format;
  }

  function showLanguage() {
    texts = HUELOOM_TEXTS[state.language];
    document.documentElement.lang = state.language;
    document.title = texts.title;
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = texts[element.dataset.text];
    }
    for (const element of document.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', texts[element.dataset.label]);
    }
    $('language').value = state.language;
    showChoices();
    buildStops();
    colorPair($('background-picker'), $('background-hex'), texts.background, state.background,
      (color) => { state.background = color; refresh(); });
    showEnabled();
  }

  // Controls that mean nothing with the other choices are disabled, as the
  // window disables its menu items.
  function showEnabled() {
    $('pattern-fields').hidden = state.format !== 'template';
    $('line-end-fields').hidden = !formatNamed(state.format).lineEnd;
    $('keep-spaces').disabled = !isHtml(state.format);
    $('formatted').disabled = !isHtml(state.format);
    $('limit-value').disabled = !state.limit;
    $('fit').disabled = !state.limit;
  }

  function bindCheck(id, key) {
    const box = $(id);
    box.checked = state[key];
    box.onchange = () => { state[key] = box.checked; showEnabled(); refresh(); };
  }

  function bind() {
    $('language').onchange = () => { state.language = $('language').value; showLanguage(); refresh(); };
    $('text').oninput = show;
    bindCheck('whole', 'whole');
    bindCheck('mirror', 'mirror');
    bindCheck('merge', 'merge');
    bindCheck('plain-blanks', 'plainBlanks');
    bindCheck('keep-spaces', 'keepSpaces');
    bindCheck('limit', 'limit');
    bindCheck('fit', 'fit');
    bindCheck('formatted', 'formatted');
    for (const [id, key] of [['direction', 'direction'], ['space', 'space'], ['format', 'format']]) {
      $(id).onchange = () => { state[key] = $(id).value; showEnabled(); refresh(); };
    }
    $('pattern').value = state.pattern;
    $('pattern').oninput = () => { state.pattern = $('pattern').value; refresh(); };
    $('line-end').value = state.lineEnd;
    $('line-end').oninput = () => { state.lineEnd = $('line-end').value; refresh(); };
    $('limit-value').value = state.limitValue;
    $('limit-value').oninput = () => {
      const value = $('limit-value').value.trim();
      const good = /^\d{1,10}$/.test(value);
      $('limit-value').setAttribute('aria-invalid', String(!good));
      if (good) {
        state.limitValue = value;
        refresh();
      }
    };
    $('add-stop').onclick = () => {
      // The new colour goes before the last, as the last one's copy.
      state.stops.splice(state.stops.length - 1, 0, state.stops[state.stops.length - 1]);
      buildStops({ index: state.stops.length - 2, action: 'text' });
      refresh();
    };
    $('swap').onclick = () => {
      state.stops.reverse();
      buildStops();
      refresh();
    };
    $('copy').onclick = copy;
    $('download').onclick = download;
  }

  async function start() {
    if (typeof WebAssembly !== 'object') {
      showAlert(HUELOOM_TEXTS[/^ru\b/i.test(navigator.language || '') ? 'ru' : 'en'].noWasm);
      return;
    }
    try {
      engine = await loadEngine(HueloomEngine, engineOptions(), loadDictionary);
    } catch (error) {
      showAlert(say('engineFailed', String(error && error.message || error)));
      return;
    }
    names = engine.names();
    state = load();
    showLanguage();
    bind();
    await refresh();
    document.body.dataset.ready = 'true';
    // The Worker's own module would compete with the first preview.
    startWorker();
  }

  start();
})();
