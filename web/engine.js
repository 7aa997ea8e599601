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
    return {
      // `input` is a string (sent as UTF-8) or bytes, sent as they are.
      // Returns { status, output: Uint8Array, errors: string }.
      run(args, input) {
        // Each argument ends with a NUL, which no real argument can hold.
        const argBytes = encoder.encode(args.map((arg) => arg + '\0').join(''));
        const inputBytes = typeof input === 'string' ? encoder.encode(input) : input;
        const argsAt = copyIn(module, argBytes);
        const inputAt = copyIn(module, inputBytes);
        let status;
        try {
          status = module._hueloom_run(argsAt, argBytes.length, inputAt, inputBytes.length);
        } finally {
          module._free(argsAt);
          module._free(inputAt);
        }
        const slice = (at, size) => module.HEAPU8.slice(at, at + size);
        return {
          status,
          output: slice(module._hueloom_output(), module._hueloom_output_size()),
          errors: new TextDecoder().decode(
            slice(module._hueloom_errors(), module._hueloom_errors_size())),
        };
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
