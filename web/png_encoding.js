// Linked into the page (--js-library): the browser's own PNG encoder for the
// game's photographs (engine/platform/png_in_parts.cpp), run in a worker of
// the page's, off its main thread (a canvas there would encode in the page's
// own frames: 100-200 ms for a whole screen). The pixels are copied out of
// the game's memory and handed over; the game asks each frame whether the
// bytes are back.
mergeInto(LibraryManager.library, {
  $dressupPngEncodes: {next: 1, byNumber: {}, worker: null},
  $dressupPngWorker__deps: ['$dressupPngEncodes'],
  $dressupPngWorker: function () {
    const encodes = dressupPngEncodes;
    if (encodes.worker) return encodes.worker;
    const code = [
      'onmessage = function (event) {',
      '  const job = event.data;',
      '  const canvas = new OffscreenCanvas(job.width, job.height);',
      '  canvas.getContext("2d").putImageData(',
      '    new ImageData(new Uint8ClampedArray(job.pixels), job.width, job.height), 0, 0);',
      '  canvas.convertToBlob({type: "image/png"})',
      '    .then(function (blob) { return blob.arrayBuffer(); })',
      '    .then(function (bytes) { postMessage({encode: job.encode, bytes: bytes}, [bytes]); },',
      '          function () { postMessage({encode: job.encode}); });',
      '};'].join('\n');
    const worker = new Worker(URL.createObjectURL(new Blob([code], {type: 'text/javascript'})));
    worker.onmessage = function (event) {
      const entry = encodes.byNumber[event.data.encode];
      if (!entry) return;  // given up on meanwhile
      if (event.data.bytes) entry.bytes = new Uint8Array(event.data.bytes);
      else entry.failed = true;
    };
    // A worker that cannot run (no canvas off the screen in this browser):
    // every encode under way is encoded by the game itself.
    worker.onerror = function () {
      Object.keys(encodes.byNumber).forEach(function (n) { encodes.byNumber[n].failed = true; });
    };
    encodes.worker = worker;
    return worker;
  },

  dressup_png_start__deps: ['$dressupPngEncodes', '$dressupPngWorker'],
  dressup_png_start: function (rgba, width, height) {
    const encode = dressupPngEncodes.next++;
    const entry = {bytes: null, failed: false};
    dressupPngEncodes.byNumber[encode] = entry;
    try {
      const pixels = HEAPU8.slice(rgba, rgba + width * height * 4).buffer;
      dressupPngWorker().postMessage({encode: encode, width: width, height: height, pixels: pixels},
                                     [pixels]);
    } catch (error) {
      entry.failed = true;
    }
    return encode;
  },

  dressup_png_size__deps: ['$dressupPngEncodes'],
  dressup_png_size: function (encode) {
    const entry = dressupPngEncodes.byNumber[encode];
    if (!entry || entry.failed) return -2;
    return entry.bytes ? entry.bytes.length : -1;
  },

  dressup_png_take__deps: ['$dressupPngEncodes'],
  dressup_png_take: function (encode, out) {
    const entry = dressupPngEncodes.byNumber[encode];
    if (entry && entry.bytes) HEAPU8.set(entry.bytes, out);
    delete dressupPngEncodes.byNumber[encode];
  },

  dressup_png_forget__deps: ['$dressupPngEncodes'],
  dressup_png_forget: function (encode) {
    delete dressupPngEncodes.byNumber[encode];
  },
});
