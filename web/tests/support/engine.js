// Loads the built module under Node, and runs the built hueloom-html beside it.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { loadEngine } = require('../../engine.js');

const root = path.resolve(__dirname, '../../..');
// The two builds, as scripts/test-web makes them.
const engineDir = process.env.HUELOOM_ENGINE_DIR || path.join(root, 'build-web/web');
const cliPath = process.env.HUELOOM_HTML || path.join(root, 'build/cli/hueloom-html');

// Node is handed the module's bytes, as it cannot fetch them from a path,
// and reads the break dictionaries from the built site, as the page fetches
// them; `loadDictionary` may stand in for that.
function loadBuiltEngine({ loadDictionary } = {}) {
  const readDictionary = (name) =>
    fs.promises.readFile(path.join(engineDir, 'site', 'dictionaries', `${name}.dat`));
  return loadEngine(require(path.join(engineDir, 'hueloom-engine.js')),
    { wasmBinary: fs.readFileSync(path.join(engineDir, 'hueloom-engine.wasm')) },
    loadDictionary || readDictionary);
}

// The text comes from a file as standard input, as the module reads it: a
// refusal then ends the program before it reads, without a broken pipe.
const inputFile = path.join(fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'hueloom-')), 'in');
process.on('exit', () => fs.rmSync(path.dirname(inputFile), { recursive: true, force: true }));

function runCli(args, input) {
  fs.writeFileSync(inputFile, input);
  const fd = fs.openSync(inputFile, 'r');
  let result;
  try {
    result = spawnSync(cliPath, args, { stdio: [fd, 'pipe', 'pipe'], maxBuffer: 1 << 30 });
  } finally {
    fs.closeSync(fd);
  }
  if (result.error) {
    throw result.error;
  }
  return { status: result.status, output: result.stdout, errors: result.stderr.toString('utf8') };
}

module.exports = { loadBuiltEngine, runCli, cliPath, engineDir };
