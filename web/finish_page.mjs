// Makes the linked page an app a browser can install and play offline, and
// packs it for serving:
//   node finish_page.mjs PAGE_FOLDER SOURCE_DIR LATER_FOLDER
// Beside dressup.html it puts the package of assets the page fetches after its
// first frame (dressup_later.data and its loader, from LATER_FOLDER), and writes the page's words in the game's four languages
// (page_words.js), the icons (icon.svg, and PNGs of 192 and 512 pixels drawn by
// rsvg-convert), the web app manifest, the service worker with this build's
// files, and a gzip and a brotli copy of every file worth compressing, which
// web/serve.mjs hands to browsers that take them.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [folder, source, later] = process.argv.slice(2);
const strings = JSON.parse(fs.readFileSync(path.join(source, 'assets/tables/strings.json'), 'utf8'));
const write = (name, text) => fs.writeFileSync(path.join(folder, name), text);

// A text of the strings table in every language the game speaks.
const Say = (key) => Object.fromEntries(
  Object.entries(strings).map(([language, texts]) => [language, texts[key] ?? strings.en[key]]));
const words = { title: Say("game.title"), loading: Say("game.loading"), error: Say("page.error") };
write('page_words.js',
      '// The page\'s own words, from the game\'s strings table (web/finish_page.mjs).\n' +
      `var dressupWords = ${JSON.stringify(words, null, 1)};\n`);

// The game's palette (scenes/kit.h): its backdrop and its main buttons' pink.
const backdrop = '#fcdbeb';
const pink = '#f5619e';

for (const name of ['dressup_later.data', 'dressup_later.js'])
  fs.copyFileSync(path.join(later, name), path.join(folder, name));
fs.copyFileSync(path.join(source, 'assets/icon.svg'), path.join(folder, 'icon.svg'));
for (const size of [192, 512]) {
  const drawn = spawnSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o',
                                           path.join(folder, `icon-${size}.png`),
                                           path.join(source, 'assets/icon.svg')]);
  if (drawn.status !== 0) {
    console.error(`rsvg-convert could not draw the ${size} px icon: ${drawn.stderr}`);
    process.exit(1);
  }
}

write('dressup.webmanifest', JSON.stringify({
  name: words.title.en,
  short_name: words.title.en,
  start_url: 'dressup.html',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  background_color: backdrop,
  theme_color: pink,
  icons: [
    { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
    { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
    { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml' },
  ],
}, null, 2) + '\n');

// The service worker keeps exactly this build: its cache is named by the
// digest of the files, so a new build is a new worker and a new cache.
const kept = ['dressup.html', 'dressup.js', 'dressup.wasm', 'dressup.data', 'dressup_later.js',
              'dressup_later.data', 'page_words.js',
              'dressup.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];
const digest = createHash('sha256');
for (const name of kept) digest.update(fs.readFileSync(path.join(folder, name)));
const worker = fs.readFileSync(path.join(source, 'web/sw.js'), 'utf8')
  .replace('@BUILD@', digest.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(kept));
write('sw.js', worker);

// Compressed copies, made once here rather than by the server at each request.
for (const name of fs.readdirSync(folder)) {
  if (!/\.(html|js|wasm|data|webmanifest|svg)$/.test(name)) continue;
  const bytes = fs.readFileSync(path.join(folder, name));
  fs.writeFileSync(path.join(folder, name + '.gz'), zlib.gzipSync(bytes, { level: 9 }));
  fs.writeFileSync(path.join(folder, name + '.br'), zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
}
