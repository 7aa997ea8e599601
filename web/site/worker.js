// The engine for whole texts, away from the page, so that a large paste never
// stops it from answering. The single-file page puts the engine's scripts
// before this one; the served page has them beside it. The page starts the
// engine with the options it needs, and hands on the break dictionaries
// that the Worker asks it for.
'use strict';
if (typeof HueloomEngine === 'undefined') {
  importScripts('hueloom-engine.js', 'engine.js');
}
let ready = null;
const asked = new Map();

function loadDictionary(name) {
  return new Promise((resolve, reject) => {
    asked.set(name, { resolve, reject });
    postMessage({ dictionary: name });
  });
}


onmessage = async ({ data }) => {
  if (data.op === 'start') {
    ready = loadEngine(HueloomEngine, data.options, loadDictionary);
    return;
  }
  if (data.op === 'dictionary') {
    const waiting = asked.get(data.name);
    asked.delete(data.name);
    if (data.bytes) waiting.resolve(data.bytes);
    else waiting.reject(new Error(data.error));
    return;
  }
  const engine = await ready;
  let result;
  try {
    if (data.op === 'run') {
      result = await engine.withDictionaries(() => engine.run(data.args, data.input));
    } else {
      // The page shows only the first lines of a whole text, and its
      // progress through all of it.
      const onProgress = (part) => postMessage({ id: data.id, progress: part });
      result = await engine.withDictionaries(() =>
        engine.preview(data.args, data.input, data.fit, data.lines, data.characters, onProgress));
    }
  } catch (error) {
    postMessage({ id: data.id, failure: { message: error.message, dictionary: error.dictionary, reason: error.reason } });
    return;
  }
  postMessage({ id: data.id, result }, result.output ? [result.output.buffer] : []);
};
