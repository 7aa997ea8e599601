// The engine's JavaScript face, for the page, its Worker and Node: it runs
// hueloom-html inside the WebAssembly module on the arguments a user would type
// and a text, and hands back what the program gave, untouched.
(function (root) {
  'use strict';
  const encoder = new TextEncoder();

  function copyIn(module, bytes) {
    const at = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, at);
    return at;
  }

  function wrap(module) {
    const decoder = new TextDecoder();
    const slice = (at, size) => module.HEAPU8.slice(at, at + size);

    // Calls one of the module's entry points on arguments and a text; `input`
    // is a string (sent as UTF-8) or bytes, sent as they are.
    function call(entry, args, input, ...rest) {
      // Each argument ends with a NUL, which no real argument can hold.
      const argBytes = encoder.encode(args.map((arg) => arg + '\0').join(''));
      const inputBytes = typeof input === 'string' ? encoder.encode(input) : input;
      const argsAt = copyIn(module, argBytes);
      const inputAt = copyIn(module, inputBytes);
      try {
        return {
          status: entry(argsAt, argBytes.length, inputAt, inputBytes.length, ...rest),
          output: slice(module._hueloom_output(), module._hueloom_output_size()),
          errors: decoder.decode(slice(module._hueloom_errors(), module._hueloom_errors_size())),
        };
      } finally {
        module._free(argsAt);
        module._free(inputAt);
      }
    }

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
        preview.glyphs.push({ line, color, text: decoder.decode(bytes.subarray(at, at + size)) });
        at += size;
      }
      return preview;
    }

    const output = () => decoder.decode(slice(module._hueloom_output(), module._hueloom_output_size()));

    return {
      // The engine's lists: { formats: [{ name, html }], spaces: [name],
      // directions: [{ name, caption }] } in the engine's order, the fewest
      // and most stops { min, max }, and the defaults by option name
      // { first, last, background, format, space, direction }.
      names() {
        module._hueloom_names();
        const names = { formats: [], spaces: [], directions: [], defaults: {} };
        for (const row of output().split('\n').filter(Boolean)) {
          const [kind, name, extra] = row.split('\t');
          if (kind === 'stops') names.stops = { min: Number(name), max: Number(extra) };
          if (kind === 'default') names.defaults[name] = extra;
          if (kind === 'format') names.formats.push({ name, html: extra === '1' });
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
      // { status, output: Uint8Array, errors: string }.
      run(args, input) {
        return call(module._hueloom_run, args, input);
      },
      // What the window's view and status line show for the same arguments:
      // { status, errors } and, when status is 0, the length against the limit
      // and each character's line and colour (0xRRGGBB). `fit` false keeps
      // --max-length as a limit without fitting into it.
      preview(args, input, fit) {
        const { status, output, errors } = call(module._hueloom_preview, args, input, fit ? 1 : 0);
        return status === 0 ? { status, errors, ...readPreview(output) } : { status, errors };
      },
    };
  }

  // `factory` is the module's loader (HueloomEngine); `options` go to it, such
  // as the module's bytes as wasmBinary.
  function loadEngine(factory, options) {
    return factory(options || {}).then(wrap);
  }

  if (typeof module === 'object' && module.exports) {
    module.exports = { loadEngine };
  } else {
    root.loadEngine = loadEngine;
  }
})(typeof self !== 'undefined' ? self : this);
