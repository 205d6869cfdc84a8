// Linked into the page (--js-library): the browser's own PNG encoder for the
// game's photographs (engine/platform/png_in_parts.cpp). The pixels are
// copied out of the game's memory at once; the canvas encodes them beside
// the page's frames, and the game asks each frame whether the bytes are in.
mergeInto(LibraryManager.library, {
  $dressupPngEncodes: {next: 1, byNumber: {}},

  dressup_png_start__deps: ['$dressupPngEncodes'],
  dressup_png_start: function (rgba, width, height) {
    const encode = dressupPngEncodes.next++;
    const entry = {bytes: null, failed: false};
    dressupPngEncodes.byNumber[encode] = entry;
    try {
      const pixels = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer);
      const canvas = new OffscreenCanvas(width, height);
      canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
      canvas.convertToBlob({type: 'image/png'})
        .then(function (blob) { return blob.arrayBuffer(); })
        .then(function (buffer) { entry.bytes = new Uint8Array(buffer); },
              function () { entry.failed = true; });
    } catch (error) {  // no canvas off the screen in this browser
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
