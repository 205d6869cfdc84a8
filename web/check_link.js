// Fails the browser build when a call to SDL or its companions went to
// emscripten's own JavaScript SDL instead of the libraries built from Debian's
// sources: the linker then writes those functions into the page's script.
// Removes the page so that the next build links it again.
//   node check_link.js build/app/dressup.html
'use strict';
const fs = require('fs');
const page = process.argv[2];
const base = page.replace(/\.html$/, '');
const script = fs.readFileSync(base + '.js', 'utf8');
const standIns = [...new Set(script.match(/function _(SDL|IMG|TTF|Mix)_\w+\(/g) || [])];
if (standIns.length) {
  console.error('The page took emscripten\'s own SDL for: ' + standIns.join(' ') +
                '\nLink the libraries that web/libraries.sh built.');
  for (const f of [page, base + '.js', base + '.wasm']) fs.rmSync(f, {force: true});
  process.exit(1);
}
