// The engine's JavaScript face, for the page, its Worker and Node: it runs
// hueloom-html inside the WebAssembly module on the arguments a user would type
// and a text, and hands back what the program gave, untouched.
(function (root) {
  'use strict';
  const encoder = new TextEncoder();
  // The preview's characters are mostly ASCII, which needs no decoder.
  const ASCII = Array.from({ length: 0x80 }, (_, code) => String.fromCharCode(code));

  function copyIn(module, bytes) {
    const at = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, at);
    return at;
  }

  // What a run answers, rather than running, for a text whose line breaking
  // needs a dictionary that the module does not have yet.
  const NEEDS_DICTIONARIES = -1;

  function wrap(module, loadDictionary) {
    const decoder = new TextDecoder();
    const slice = (at, size) => module.HEAPU8.slice(at, at + size);

    // Calls one of the module's entry points on arguments and a text; `input`
    // is a string (sent as UTF-8) or bytes, sent as they are. Returns what
    // the entry point returns.
    function call(entry, args, input, ...rest) {
      // Each argument ends with a NUL, which no real argument can hold.
      const argBytes = encoder.encode(args.map((arg) => arg + '\0').join(''));
      const inputBytes = typeof input === 'string' ? encoder.encode(input) : input;
      const argsAt = copyIn(module, argBytes);
      const inputAt = copyIn(module, inputBytes);
      try {
        return entry(argsAt, argBytes.length, inputAt, inputBytes.length, ...rest);
      } finally {
        module._free(argsAt);
        module._free(inputAt);
      }
    }

    // What an entry point left in the module's memory.
    const output = () => decoder.decode(outputBytes());
    const outputBytes = () => slice(module._hueloom_output(), module._hueloom_output_size());
    const errors = () => decoder.decode(slice(module._hueloom_errors(), module._hueloom_errors_size()));
    const missing = () => output().split('\n').filter(Boolean);

    // The words of the preview's description, then its characters.
    function readPreview(bytes) {
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      let at = 0;
      const word = () => { const value = view.getUint32(at, true); at += 4; return value; };
      const length = word();
      const limit = word();
      const preview = {
        length,
        limit: limit === 0xffffffff ? null : limit,
        fitted: word() === 1,
        fits: word() === 1,
        step: word(),
        oneColorLength: word(),
        leftOut: word(),
        lineCount: word(),
        glyphs: [],
      };
      for (let count = word(); count > 0; --count) {
        const line = word();
        const color = word();
        const size = word();
        const text = size === 1 && bytes[at] < 0x80 ? ASCII[bytes[at]] : decoder.decode(bytes.subarray(at, at + size));
        preview.glyphs.push({ line, color, text });
        at += size;
      }
      return preview;
    }

    // Hands the module a dictionary's package; the module keeps the copy.
    function addDictionary(name, bytes) {
      const at = copyIn(module, bytes);
      if (module._hueloom_add_dictionary(at, bytes.length) !== 0) {
        throw dictionaryError(name, 'not a dictionary the engine can read');
      }
    }

    // Each dictionary is loaded once, however many runs wait for it; one
    // that failed is tried again by the next run that needs it.
    const adding = new Map();
    function have(name) {
      if (!adding.has(name)) {
        const added = Promise.resolve()
          .then(() => loadDictionary(name))
          .catch((error) => { throw dictionaryError(name, String(error && error.message || error)); })
          .then((bytes) => addDictionary(name, bytes));
        added.catch(() => adding.delete(name));
        adding.set(name, added);
      }
      return adding.get(name);
    }

    return {
      // `ask` (a call of run or preview) answered once the module has the
      // dictionaries the text needs, loaded through loadDictionary. Rejects
      // with an error whose `dictionary` names the one that could not be had.
      async withDictionaries(ask) {
        let result = ask();
        if (result.status !== NEEDS_DICTIONARIES) return result;
        await Promise.all(result.missing.map(have));
        result = ask();
        if (result.status === NEEDS_DICTIONARIES) {
          // Taken in, but not what ICU looks for: the next run tries again.
          for (const name of result.missing) adding.delete(name);
          throw dictionaryError(result.missing[0], 'not a dictionary the engine can read');
        }
        return result;
      },
      // The engine's lists: { formats: [{ name, html, caption, group,
      // lineEnd }] (caption and group: the window's menu item and submenu, or
      // ""; lineEnd: whether --line-end goes with it), spaces: [name],
      // directions: [{ name, caption }] } in the engine's order, the fewest
      // and most stops { min, max }, and the defaults by option name
      // { first, last, background, format, space, direction }.
      names() {
        module._hueloom_names();
        const names = { formats: [], spaces: [], directions: [], defaults: {} };
        for (const row of output().split('\n').filter(Boolean)) {
          const [kind, name, extra, caption, group, lineEnd] = row.split('\t');
          if (kind === 'stops') names.stops = { min: Number(name), max: Number(extra) };
          if (kind === 'default') names.defaults[name] = extra;
          if (kind === 'format') {
            names.formats.push({ name, html: extra === '1', caption, group, lineEnd: lineEnd === '1' });
          }
          if (kind === 'space') names.spaces.push(name);
          if (kind === 'direction') names.directions.push({ name, caption: extra });
        }
        return names;
      },
      // What goes around HTML output, for a background 0xRRGGBB:
      // { pageStart, pageEnd, fragmentStart, fragmentEnd }.
      wrappers(background) {
        module._hueloom_wrappers(background);
        const [pageStart, pageEnd, fragmentStart, fragmentEnd] = output().split('\0');
        return { pageStart, pageEnd, fragmentStart, fragmentEnd };
      },
      // hueloom-html on `args` with `input` as its standard input:
      // { status, output: Uint8Array, errors: string }, or, for a text that
      // needs dictionaries the module lacks, { status: -1, missing: [name] }.
      run(args, input) {
        const status = call(module._hueloom_run, args, input);
        if (status === NEEDS_DICTIONARIES) return { status, missing: missing() };
        // The program's own streams, then why a run could not start, if so.
        return {
          status,
          output: module.takeWritten('output'),
          errors: decoder.decode(module.takeWritten('errors')) + errors(),
        };
      },
      // What the window's view and status line show for the same arguments:
      // { status, errors } and, when status is 0, the length against the limit
      // and each character's line and colour (0xRRGGBB), of the first `lines`
      // lines and at most `characters` of them (all if not given). `fit`
      // false keeps --max-length as a limit without fitting into it. A text
      // that needs dictionaries the module lacks gets { status: -1, missing },
      // as run. With --no-limits, `onProgress` hears how far it is, from 0 to
      // 1, as it grows.
      preview(args, input, fit, lines = 0xffffffff, characters = 0xffffffff, onProgress = null) {
        module.onProgress = onProgress;
        let status;
        try {
          status = call(module._hueloom_preview, args, input, fit ? 1 : 0, lines, characters);
        } finally {
          module.onProgress = null;
        }
        if (status === NEEDS_DICTIONARIES) return { status, missing: missing() };
        if (status !== 0) return { status, output: outputBytes(), errors: errors() };
        return { status, errors: errors(), ...readPreview(outputBytes()) };
      },
    };
  }

  function dictionaryError(name, reason) {
    const error = new Error(`${name}: ${reason}`);
    error.dictionary = name;
    error.reason = reason;
    return error;
  }

  // `factory` is the module's loader (HueloomEngine); `options` go to it, such
  // as the module's bytes as wasmBinary. `loadDictionary(name)` gives a
  // promise of a break dictionary's package, by ICU's name ("thaidict").
  function loadEngine(factory, options, loadDictionary) {
    return factory(options || {}).then((module) => wrap(module, loadDictionary ||
      ((name) => Promise.reject(new Error(`no dictionary ${name} here`)))));
  }

  if (typeof module === 'object' && module.exports) {
    module.exports = { loadEngine };
  } else {
    root.loadEngine = loadEngine;
  }
})(typeof self !== 'undefined' ? self : this);
