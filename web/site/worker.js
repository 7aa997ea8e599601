// The engine for whole texts, away from the page, so that a large paste never
// stops it from answering. The single-file page puts the engine's scripts
// before this one; the served page has them beside it.
'use strict';
if (typeof HueloomEngine === 'undefined') {
  importScripts('hueloom-engine.js', 'engine.js');
}
const ready = loadEngine(HueloomEngine);

onmessage = async ({ data }) => {
  const engine = await ready;
  let result;
  if (data.op === 'run') {
    result = engine.run(data.args, data.input);
  } else {
    result = engine.preview(data.args, data.input, data.fit);
    // The page shows only the first lines of a whole text.
    if (result.glyphs) {
      result.glyphs = result.glyphs.filter((glyph) => glyph.line < data.lines);
    }
  }
  postMessage({ id: data.id, result }, result.output ? [result.output.buffer] : []);
};
