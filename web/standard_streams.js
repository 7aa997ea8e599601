// hueloom-html's standard streams inside the module, as devices: the input
// reads the text that engine_api.cpp hands it with Module.setStandardInput,
// in place in the module's memory; the output and the errors keep each write
// as a chunk until engine.js takes them, joined, with
// Module.takeWritten('output' or 'errors'). A file of the memory file system
// copies all it holds each time it grows, a third of the run of a large text,
// and costs each run its opening by path besides.
Module.preRun = [].concat(Module.preRun || [], () => {
  // A major number that emscripten's own devices do not take.
  const major = 120;
  const device = (minor, name, operations) => {
    // (Object.assign, as emscripten's optimizer reads no spread.)
    FS.registerDevice(FS.makedev(major, minor),
      Object.assign({ open: (stream) => { stream.seekable = false; } }, operations));
    FS.mkdev(`/dev/hueloom-${name}`, FS.makedev(major, minor));
  };
  // The bytes in the module's memory, and how many of them are read.
  let input = { at: 0, size: 0, read: 0 };
  Module.setStandardInput = (at, size) => { input = { at: at >>> 0, size: size >>> 0, read: 0 }; };
  device(0, 'input', {
    read: (stream, buffer, offset, length) => {
      const size = Math.min(length, input.size - input.read);
      const from = input.at + input.read;
      new Uint8Array(buffer.buffer, buffer.byteOffset + offset, size).set(HEAPU8.subarray(from, from + size));
      input.read += size;
      return size;
    },
  });
  const written = { output: [], errors: [] };
  Object.keys(written).forEach((name, index) => device(index + 1, name, {
    write: (stream, buffer, offset, length) => {
      const start = buffer.byteOffset + offset;
      written[name].push(new Uint8Array(buffer.buffer.slice(start, start + length)));
      return length;
    },
  }));
  Module.takeWritten = (name) => {
    const chunks = written[name];
    written[name] = [];
    if (chunks.length === 1) return chunks[0];
    const whole = new Uint8Array(chunks.reduce((size, chunk) => size + chunk.length, 0));
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    return whole;
  };
});
