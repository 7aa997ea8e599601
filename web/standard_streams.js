// hueloom-html's standard output and error inside the module: two devices
// that keep each write as a chunk until engine.js takes them, joined, with
// Module.takeWritten('output' or 'errors'). A file of the memory file system
// copies all it holds each time it grows, a third of the run of a large text,
// and would keep the output in the module's memory besides.
Module.preRun = [].concat(Module.preRun || [], () => {
  const written = { output: [], errors: [] };
  // A major number that emscripten's own devices do not take.
  const major = 120;
  Object.keys(written).forEach((name, minor) => {
    const device = FS.makedev(major, minor);
    FS.registerDevice(device, {
      open: (stream) => { stream.seekable = false; },
      write: (stream, buffer, offset, length) => {
        const start = buffer.byteOffset + offset;
        written[name].push(new Uint8Array(buffer.buffer.slice(start, start + length)));
        return length;
      },
    });
    FS.mkdev(`/dev/hueloom-${name}`, device);
  });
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
