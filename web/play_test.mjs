// The browser build played in Debian's Chromium, driven by Playwright:
//   node web/play_test.mjs build-web/test [--player-page build-web/app]
//                          [--native build/app/dressup] [--measure]
//   node web/play_test.mjs build-web/test --frames
// On the test build of the page (it takes a script from its address):
// 1. A cold start (an empty browser): the bytes that stand between opening
//    the page and its first drawn frame (at most 1.5 MB), that frame's time
//    (printed), and the package of later assets fetched after it.
// 2. A contest played by a script, the save matched against the desktop
//    build's after the same play; a reload shows the coins earned.
// 3. The browser's installability checks of the page pass; offline, the
//    page reloads from its service worker, plays, and keeps its progress.
// 4. The page centred, the bars around it in the game's colours, on a phone
//    upright, a phone sideways and a wide window.
// 5. A browser that holds sound back until a gesture: a finger's tap on the
//    first start's consent panel ("Not now") answers it, and the sound
//    starts then.
// 6. With --player-page, the page players get takes no script, seed or
//    services file from its address and keeps no services file stored.
// With --frames it checks nothing and gives the browser's frame figures
// instead (scripts/web.sh --frames): every frame of the contest's play, and
// the frames of items put on with 1000 looks in the archive, each frame
// stepped and drawn a display frame, as a player's page plays.
// The page reports the end of its script itself (Module.dressupScript) once
// its saves are in the browser's storage; the test waits for that, never for
// a time. Playwright comes from web/package-lock.json (scripts/web.sh installs
// it into the cache folder), NODE_PATH pointing at it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

import { serve } from './serve.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const here = path.dirname(fileURLToPath(import.meta.url));
const scripts = path.join(here, '..', 'tests', 'scripts');
const CONTEST = path.join(scripts, 'contest.txt');
const SERVICES = path.join(scripts, 'services.json');  // adverts do not fill
const PHONE = { width: 540, height: 960 };             // portrait, as a phone held upright
const BAR = [252, 219, 235];                           // the game's backdrop, #fcdbeb
const FIRST_FRAME_BUDGET = 1500000;                    // bytes before the first drawn frame
// From the main menu: a photograph of the doll in design mode.
const PHOTO = 'tap DesignModeButton\nwait 5.3\nexpect Character shown\ntap DoneButton\nwait 1\n' +
              'tap TakePictureButton\nwait 3\n';
const ALBUM = '/home/web_user/Pictures/DressUp';

const args = process.argv.slice(2);
const pageFolder = args[0];
const option = (name) => (args.includes(name) ? args[args.indexOf(name) + 1] : undefined);
const native = option('--native');
const playerPage = option('--player-page');
const measuring = args.includes('--measure');
const framesOnly = args.includes('--frames');
const keep = option('--keep');  // with --frames: a folder for the frame logs

function fail(message) {
  throw new Error(message);
}

const chromiumOptions = (soundNeedsGesture = false) => ({
  executablePath: process.env.DRESSUP_CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
         ...(soundNeedsGesture ? [] : ['--autoplay-policy=no-user-gesture-required'])],
});
const launch = (soundNeedsGesture) => chromium.launch(chromiumOptions(soundNeedsGesture));

// Opens the page with a script; the lines the game printed, with the page's clock.
async function play(page, base, query) {
  await page.goto(`${base}dressup.html?${query}`);
  const code = await page.evaluate('Module.dressupScript');
  const lines = await page.evaluate('Module.dressupLines');
  if (code !== 0) {
    process.stderr.write(lines.map(([, text]) => `  ${text}\n`).join(''));
    fail(`the script of ${query} ended with ${code}`);
  }
  return lines;
}

const readFile = (page, file) => page.evaluate(
  (f) => Array.from(Module.FS.readFile(f)), file).then((bytes) => Buffer.from(bytes));

// Width, height and the colours of a PNG, decoded by the browser; `probe`
// lists pixels to read back.
function picture(page, png, probe = []) {
  return page.evaluate(async ([b64, points]) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4 * 7) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    const at = ([x, y]) => Array.from(data.slice((y * bitmap.width + x) * 4, (y * bitmap.width + x) * 4 + 3));
    const row = (y) => Array.from({ length: bitmap.width }, (_, x) => at([x, y]));
    const column = (x) => Array.from({ length: bitmap.height }, (_, y) => at([x, y]));
    return { width: bitmap.width, height: bitmap.height, colours: colours.size, pixels: points.map(at),
             middleRow: row(Math.floor(bitmap.height / 2)),
             middleColumn: column(Math.floor(bitmap.width / 2)) };
  }, [png.toString('base64'), probe]);
}

async function checkPicture(page, what, png, width, height) {
  const p = await picture(page, png);
  if (p.width !== width || p.height !== height) fail(`${what} is ${p.width} x ${p.height}`);
  if (p.colours < 50) fail(`${what} shows only ${p.colours} colours`);
  console.log(`${what}: ${p.width} x ${p.height}, ${p.colours}+ colours`);
}

function nativeSave() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-native-'));
  try {
    fs.mkdirSync(path.join(folder, 'data'));
    fs.copyFileSync(SERVICES, path.join(folder, 'data', 'services.json'));
    execFileSync(path.resolve(native), ['--headless', '--seed', '3', '--data-dir', 'data', '--script', CONTEST],
                 { cwd: folder, stdio: 'ignore', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
    return JSON.parse(fs.readFileSync(path.join(folder, 'data', 'SavedGame.json'), 'utf8'));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The one photograph the page has taken, once in its album: a PNG the
// browser decodes, encoded by the page's worker (the game logs it when it
// had to encode one itself).
async function photographInTheAlbum(page) {
  await page.waitForFunction((folder) => Module.FS.analyzePath(folder).exists &&
                             Module.FS.readdir(folder).some((n) => n.endsWith('.png')), ALBUM,
                             { polling: 100, timeout: 60000 })
    .catch(() => fail('no photograph reached the album'));
  const photos = await page.evaluate((folder) => Module.FS.readdir(folder).filter((n) => n.endsWith('.png')), ALBUM);
  if (photos.length !== 1) fail(`the album holds ${photos.length} photographs, not 1`);
  const photo = await picture(page, await readFile(page, `${ALBUM}/${photos[0]}`));
  if (photo.colours < 50) fail(`the photograph shows only ${photo.colours} colours`);
  const log = (await readFile(page, '/data/dressup.log')).toString();
  if (log.includes('could not encode a picture')) fail('the page\'s worker did not encode the photograph');
  console.log(`a photograph in the album: ${photo.width} x ${photo.height}, ${photo.colours}+ colours, ` +
              'encoded by the page\'s worker');
}

const firstLine = (lines, pattern) => lines.find(([, text]) => pattern.test(text))?.[0];

// 1. What a cold start downloads before its first drawn frame.
async function coldStart(browser, base, site) {
  fs.writeFileSync(path.join(site, 'first_frame.txt'), 'wait 0.1\n');
  const context = await browser.newContext({ viewport: PHONE });
  const page = await context.newPage();
  await play(page, base, 'seed=3&script=first_frame.txt');
  const first = await page.evaluate('Module.dressupFirstFrameAt');
  const loads = await page.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .map((e) => ({ name: e.name.replace(/.*\//, ''), end: e.responseEnd, bytes: e.transferSize,
                   body: e.encodedBodySize, size: e.decodedBodySize, worker: e.workerStart > 0 })));
  const before = loads.filter((l) => l.end <= first);
  const bytes = before.reduce((sum, l) => sum + l.bytes, 0);
  for (const l of before)
    console.log(`  before the first frame: ${l.name}, ${l.body} bytes (${l.size} unpacked)`);
  console.log(`cold start: ${bytes} bytes downloaded before the first drawn frame, ` +
              `drawn ${first.toFixed(0)} ms after the page was opened (loopback)`);
  if (bytes > FIRST_FRAME_BUDGET) fail(`${bytes} bytes stand before the first frame, over ${FIRST_FRAME_BUDGET}`);
  // The script played once the later assets were in: their package came after the frame.
  const later = loads.find((l) => l.name === 'dressup_later.data');
  if (!later || later.end <= first) fail('the later assets did not come after the first frame');
  for (const l of loads.filter((l) => l.end > first))
    console.log(`  after the first frame: ${l.name}, ${l.body} bytes (${l.size} unpacked)` +
                (l.worker ? ', from the service worker' : ''));
  // The server hands out the pre-compressed copies: every large file
  // arrives at under half its size (what the service worker, which took
  // over, answers from its cache comes unpacked).
  for (const l of loads)
    if (!l.worker && l.size > 20000 && l.body > l.size / 2) fail(`${l.name} came uncompressed (${l.body} of ${l.size} bytes)`);
  await context.close();
}

// 2 and 3: a contest, a reload; then installability and offline play, in a
// browser with a profile of its own (a private window installs nothing).
async function contestAndOffline(base, site) {
  fs.copyFileSync(CONTEST, path.join(site, 'contest.txt'));
  fs.copyFileSync(SERVICES, path.join(site, 'services.json'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...chromiumOptions(), viewport: PHONE });
  const page = context.pages()[0] || await context.newPage();
  const lines = await play(page, base, 'seed=3&time&script=contest.txt&services=services.json');
  const firstFrame = await page.evaluate('Module.dressupFirstFrameAt');
  await checkPicture(page, "the game's own screenshot", await readFile(page, '/reward.png'), 1080, 1920);
  await checkPicture(page, "the browser's screenshot", await page.screenshot(), PHONE.width, PHONE.height);
  const save = JSON.parse((await readFile(page, '/data/SavedGame.json')).toString());
  if (save.Coins <= 300 || save.PlayMatches !== 1)
    fail(`the contest left ${save.Coins} coins and ${save.PlayMatches} matches`);
  console.log(`after the contest: ${save.Coins} coins, digest ${save.hashOfSaveData}`);
  if (native) {
    const desktop = nativeSave();
    for (const field of ['Coins', 'hashOfSaveData'])
      if (desktop[field] !== save[field])
        fail(`${field} is ${save[field]} in the browser but ${desktop[field]} on the desktop after the same play`);
    console.log("the desktop build's save after the same play has the same coins and digest");
  }
  // A second tab on the same stored game while the first plays: it says the
  // game is already open, stops with exit code 4 and writes nothing (the
  // reload below finds the contest's coins).
  const second = await context.newPage();
  await second.goto(`${base}dressup.html?seed=3&script=contest.txt&services=services.json`);
  const refused = await second.evaluate('Module.dressupScript');
  const said = await second.evaluate(() => (document.getElementById('message') || {}).textContent);
  if (refused !== 4 || said !== 'The game is already open')
    fail(`a second tab ended with ${refused}, saying ${JSON.stringify(said)}`);
  console.log('a second tab says the game is already open and stops with exit code 4');
  await second.close();
  const menu = (coins) => `wait 6.5\nexpect ContestModeButton shown\nexpect-text CoinsText ${coins}\n`;
  fs.writeFileSync(path.join(site, 'reload.txt'), menu(save.Coins));
  await play(page, base, 'seed=3&script=reload.txt');
  console.log(`after a reload the menu shows ${save.Coins} coins`);

  // A photograph in design mode, encoded by the browser in a worker of the page.
  fs.writeFileSync(path.join(site, 'photo.txt'), menu(save.Coins) + PHOTO);
  await play(page, base, 'seed=3&script=photo.txt');
  await photographInTheAlbum(page);

  // What the browser says of the page as an app to install.
  const tools = await context.newCDPSession(page);
  const { installabilityErrors } = await tools.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) fail('the page cannot be installed: ' + JSON.stringify(installabilityErrors));
  const manifest = await tools.send('Page.getAppManifest');
  if (manifest.errors.length) fail('the manifest has faults: ' + JSON.stringify(manifest.errors));
  console.log(`the browser can install the page (${manifest.url.replace(/.*\//, '')}: no faults)`);

  // Offline: the worker serves the page; a play there is kept for the next
  // visit. The scripts are fetched once online, as a player's page would
  // have fetched what it needs.
  fs.writeFileSync(path.join(site, 'offline.txt'), menu(save.Coins) +
                   'tap SettingsButton\ntap MusicToggle\ntap SettingPanel/CloseButton\n');
  fs.writeFileSync(path.join(site, 'offline_again.txt'), menu(save.Coins));
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 60000 })
    .catch(() => fail('no service worker took the page'));
  await page.evaluate(() => Promise.all(['offline.txt', 'offline_again.txt'].map((f) => fetch(f))));
  await context.setOffline(true);
  await play(page, base, 'seed=3&script=offline.txt');
  const switched = JSON.parse((await readFile(page, '/data/prefs.json')).toString()).Volume;
  await play(page, base, 'seed=3&script=offline_again.txt');
  const kept = JSON.parse((await readFile(page, '/data/prefs.json')).toString()).Volume;
  if (switched === undefined || kept !== switched) fail(`offline, the music switch was ${switched}, then ${kept}`);
  console.log(`offline the page reloads from its service worker, plays, and keeps the coins and the music switch`);
  await context.setOffline(false);
  if (measuring) {
    fs.copyFileSync(path.join(here, 'measure.txt'), path.join(site, 'measure.txt'));
    measure(firstFrame, lines, await play(page, base, 'seed=3&time&script=measure.txt'));
  }
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// 4. Any shape of screen: the game centred, the bars the game's backdrop.
async function screenShapes(browser, base, site) {
  fs.writeFileSync(path.join(site, 'shape.txt'), 'wait 1.5\nexpect ConsentGrownUpPanel shown\n');
  for (const [what, viewport] of [['a phone upright', { width: 390, height: 844 }],
                                  ['a phone sideways', { width: 844, height: 390 }],
                                  ['a wide window', { width: 1280, height: 720 }]]) {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    await play(page, base, 'seed=3&script=shape.txt');
    const shot = await page.screenshot();
    const { width, height } = viewport;
    const p = await picture(page, shot, [[0, 0], [width - 1, 0], [0, height - 1], [width - 1, height - 1]]);
    for (const pixel of p.pixels)
      if (pixel.some((c, i) => Math.abs(c - BAR[i]) > 2)) fail(`${what}: a corner shows ${pixel}, not the bars' colour`);
    const isBar = (pixel) => pixel.every((c, i) => Math.abs(c - BAR[i]) <= 2);
    // The margins beside the game along a line: the same on both sides.
    const margins = (line) => [line.findIndex((pixel) => !isBar(pixel)),
                               line.length - 1 - line.findLastIndex((pixel) => !isBar(pixel))];
    const [left, right] = margins(p.middleRow);
    const [top, bottom] = margins(p.middleColumn);
    if (left < 0 || top < 0 || Math.abs(left - right) > 2 || Math.abs(top - bottom) > 2)
      fail(`${what}: the game is not centred (${left}, ${right} px beside it, ${top}, ${bottom} px above and below)`);
    console.log(`${what} (${width} x ${height}): the game centred, bars of the game's colour ` +
                `${left} px beside it, ${top} px above and below`);
    await context.close();
  }
}

// 5. Sound held back until the first gesture, a finger's tap. Playwright's
// own evaluations count as the player's gestures, so this part reads the
// page through the browser's protocol, which does not.
async function firstTap(base, site) {
  fs.writeFileSync(path.join(site, 'first_tap.txt'),
                   '# A first start: the consent panel and where a tap presses its buttons.\n' +
                   'wait 1\nexpect ConsentGrownUpPanel shown\nlist ConsentGrownUpPanel\n');
  const browser = await launch(true);
  try {
    const context = await browser.newContext({ viewport: PHONE, hasTouch: true });
    const page = await context.newPage();
    const tools = await context.newCDPSession(page);
    const read = async (expression) => {
      const { result, exceptionDetails } = await tools.send('Runtime.evaluate',
        { expression, awaitPromise: true, returnByValue: true });
      if (exceptionDetails) fail(`${expression}: ${JSON.stringify(exceptionDetails)}`);
      return result.value;
    };
    const until = async (condition, what) => {
      if (!await read(`new Promise((resolve) => { let left = 1800; (function check() {
            if (${condition}) resolve(true); else if (--left < 0) resolve(false);
            else requestAnimationFrame(check); })(); })`)) fail(what);
    };
    await page.goto(`${base}dressup.html?seed=3&script=first_tap.txt`);
    if (await read('Module.dressupScript') !== 0) fail('the first start\'s script failed');
    const lines = await read('Module.dressupLines');
    const found = lines.map(([, text]) => /\/ConsentNotNowButton {2}at \((-?\d+), (-?\d+)\)$/.exec(text)).find(Boolean);
    if (!found) fail('the consent panel lists no "Not now" button to tap');
    const accept = [Number(found[1]), Number(found[2])];
    const sound = "(Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none')";
    const before = await read(sound);
    if (before !== 'suspended') fail(`before any tap the page's sound is ${before}, not suspended`);
    const scale = Math.min(PHONE.width / 1080, PHONE.height / 1920);
    await page.touchscreen.tap(PHONE.width / 2 + accept[0] * scale, PHONE.height / 2 - accept[1] * scale);
    await until("Module.FS.analyzePath('/data/consent.json').exists",
                `a finger's tap at ${accept} did not press ConsentNotNowButton`);
    await until(`${sound} === 'running'`, 'after the first tap the sound does not run');
    console.log(`a finger's tap at (${accept}) answered the consent panel; the sound, held back before it, runs after it`);
  } finally {
    await browser.close();
  }
}

// 6. The page players get, opened by a crafted link with a script, a seed and
// a services file that would switch the consent form off: it starts the game
// as a first start with none of them, and a services file left in its stored
// data folder by an older page is neither read nor kept.
async function playerPageIgnoresTheAddress(browser) {
  const site = linkedSite(playerPage);
  fs.copyFileSync(CONTEST, path.join(site, 'contest.txt'));
  fs.writeFileSync(path.join(site, 'services.json'), '{"consent": {"formRequired": false}}');
  const server = await serve(site);
  const context = await browser.newContext({ viewport: PHONE });
  const page = await context.newPage();
  try {
    for (const visit of ['a crafted link', 'a reload with a stored services file']) {
      await page.goto(`http://127.0.0.1:${server.address().port}/dressup.html` +
                      '?seed=3&time&script=contest.txt&services=services.json');
      await page.waitForFunction(() => Module.dressupLines.some((l) => l[1].startsWith('Starting')),
                                 null, { timeout: 60000 }).catch(() => fail(`${visit}: the game did not start`));
      // Two seconds of the page's frames: a script's first steps would be done.
      await page.evaluate(() => new Promise((resolve) => {
        let left = 120;
        (function frame() { if (--left < 0) resolve(); else requestAnimationFrame(frame); })();
      }));
      const lines = (await page.evaluate('Module.dressupLines')).map(([, text]) => text);
      const args = await page.evaluate('Module.arguments');
      const faults = ['--script', '--seed', '--time'].filter((o) => args.includes(o)).map((o) => `it took ${o}`);
      if (lines.some((text) => /^Starting.*, seed 3$/.test(text))) faults.push('it started with seed 3');
      if (lines.some((text) => text.includes('services.json'))) faults.push('it read a services file');
      if (await page.evaluate('document.body.dataset.script') !== undefined) faults.push('a script ran');
      if (await page.evaluate("Module.FS.analyzePath('/data/services.json').exists"))
        faults.push('its stored data folder holds a services file');
      if (faults.length) {
        process.stderr.write(lines.map((text) => `  ${text}\n`).join(''));
        fail(`the page players get, after ${visit}: ${faults.join('; ')}`);
      }
      console.log(`the page players get, after ${visit}: no script, seed or services file taken`);
      // An older page's copy, stored as it stored it, for the next visit.
      await page.evaluate(() => {
        Module.FS.writeFile('/data/services.json', '{"consent": {"formRequired": false}}');
        return new Promise((resolve) => Module.FS.syncfs(false, resolve));
      });
    }
  } finally {
    await context.close();
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

function measure(first, lines, gameplay) {
  for (const name of ['dressup.wasm', 'dressup.data', 'dressup_later.data', 'dressup.js', 'dressup.html']) {
    const size = (suffix) => fs.statSync(path.join(pageFolder, name + suffix)).size / 1e6;
    console.log(`${name}: ${size('').toFixed(2)} MB, ${size('.gz').toFixed(2)} MB gzip, ${size('.br').toFixed(2)} MB brotli`);
  }
  const menu = firstLine(lines, /^in "MainMenu"/);
  console.log(`page opened to the first drawn frame: ${first.toFixed(0)} ms; to the main menu: ${menu.toFixed(0)} ms ` +
              '(the script waits for the later assets, then steps through the consent panel and the 5.3 s loading screen at once)');
  for (const [, text] of gameplay) if (text.startsWith('frames')) console.log('browser, gameplay script: ' + text);
}

// The frames the page logged (--frame-times): each drawn frame's scene, its
// script line and its time, update and draw, in ms; with --keep, the log and
// the page's turns are kept as `name`.tsv and `name`.turns.json.
async function loggedFrames(page, name) {
  const log = (await readFile(page, '/frame_times.tsv')).toString();
  if (keep) {
    fs.mkdirSync(keep, { recursive: true });
    fs.writeFileSync(path.join(keep, `${name}.tsv`), log);
    fs.writeFileSync(path.join(keep, `${name}.turns.json`),
                     JSON.stringify(await page.evaluate('Module.dressupTurns')));
  }
  const rows = log.trim().split('\n').slice(1);
  return rows.map((row) => row.split('\t')).filter((r) => r[5] !== 'not drawn')
    .map(([, scene, line, update, draw]) => ({ scene, line: Number(line), ms: Number(update) + Number(draw) }));
}

// The page's own view of the same play, up to the script's end: each turn of
// its main loop, all the page ran in it included, and the longest time from
// one turn's start to the next (a display frame the player waited for).
async function printTurns(page, what) {
  const turns = await page.evaluate('Module.dressupTurns');
  const ms = turns.map(([, d]) => d);
  let longest = 0;
  for (let i = 1; i < turns.length; ++i) longest = Math.max(longest, turns[i][0] - turns[i - 1][0]);
  console.log(`  the page's own count, ${what}: ${turns.length} turns of its main loop, worst ` +
              `${Math.max(...ms).toFixed(1)} ms, ${ms.filter((d) => d > 33).length} over 33 ms; ` +
              `the longest from one turn's start to the next ${longest.toFixed(1)} ms`);
}

function describe(frames) {
  const sorted = frames.map((f) => f.ms).sort((a, b) => a - b);
  const worst = frames.reduce((a, b) => (b.ms > a.ms ? b : a));
  return { median: sorted[Math.floor(sorted.length / 2)], worst, count: frames.length,
           over33: sorted.filter((ms) => ms > 33).length, over16: sorted.filter((ms) => ms > 16.7).length };
}

// The game's save with `count` looks in its archive in place of its own.
function withLooks(save, count) {
  const categories = ['skin', 'blushon', 'eyes', 'mouth', 'hair', 'frock', 'shirt', 'pant', 'coat',
                      'socks', 'shoes', 'bag', 'glasses', 'hairband', 'puppet', 'wings', 'tail', 'bg'];
  const look = (i) => ({
    ...Object.fromEntries(categories.map((c, k) => [`${c}Index`, (i + k) % 7])),
    ...Object.fromEntries(categories.map((c, k) => [`${c}True`, (i + k) % 3 === 0])),
    bgColorTrue: i % 2 === 0, nameAvailableTrue: false, isCharacterFlip: false,
    bgcolor: { r: 0.5, g: 0.5, b: 0.75, a: 1 }, archiveName: `Outfit ${i}`,
  });
  return { ...save, isCharacterAvailable: true, Characters: Array.from({ length: count }, (_, i) => look(i)) };
}

async function frameFigures(browser, base, site) {
  fs.copyFileSync(CONTEST, path.join(site, 'contest.txt'));
  fs.copyFileSync(SERVICES, path.join(site, 'services.json'));
  const context = await browser.newContext({ viewport: PHONE });
  const page = await context.newPage();
  await play(page, base, 'seed=3&frame-times&script=contest.txt&services=services.json');
  const contest = await loggedFrames(page, 'contest');
  const all = describe(contest);
  const script = fs.readFileSync(CONTEST, 'utf8').split('\n');
  console.log(`browser, the contest's play: ${all.count} frames drawn, median ${all.median.toFixed(1)} ms, ` +
              `worst ${all.worst.ms.toFixed(1)} ms (${all.worst.scene}, line ${all.worst.line}: ` +
              `${script[all.worst.line - 1] || ''}), ${all.over33} over 33 ms, ${all.over16} over 16.7 ms`);
  for (const scene of [...new Set(contest.map((f) => f.scene))]) {
    const d = describe(contest.filter((f) => f.scene === scene));
    console.log(`  ${scene}: ${d.count} frames, median ${d.median.toFixed(1)} ms, worst ${d.worst.ms.toFixed(1)} ms`);
  }
  await printTurns(page, "the contest's play");

  // 1000 looks in the archive, then items put on: the tap's frame, and the
  // frames after it while its save is laid out and written in slices.
  const looks = 1000;
  const save = JSON.parse((await readFile(page, '/data/SavedGame.json')).toString());
  await page.evaluate((text) => {
    Module.FS.writeFile('/data/SavedGame.json', text);
    return new Promise((resolve) => Module.FS.syncfs(false, resolve));
  }, JSON.stringify(withLooks(save, looks), null, 4));
  const taps = ['Item_hair_1', 'Item_hair_0', 'Item_frock_1', 'Item_frock_2'];  // free ones
  const equip = ['wait 6.5', 'expect ContestModeButton shown', 'tap DesignModeButton', 'wait 5.3',
                 'expect Character shown', 'tap Category_hair', 'wait 1', `tap ${taps[0]}`, 'wait 1',
                 `tap ${taps[1]}`, 'wait 1', 'tap Category_frock', 'wait 1', `tap ${taps[2]}`, 'wait 1',
                 `tap ${taps[3]}`, 'wait 1', ...PHOTO.trim().split('\n').slice(3)];
  fs.writeFileSync(path.join(site, 'equip.txt'), equip.join('\n') + '\n');
  await play(page, base, 'seed=3&frame-times&script=equip.txt&services=services.json');
  const kept = JSON.parse((await readFile(page, '/data/SavedGame.json')).toString());
  if (kept.Characters.length !== looks) fail(`the archive held ${kept.Characters.length} looks, not ${looks}`);
  const frames = await loggedFrames(page, 'equip');
  for (const tap of taps) {
    const line = equip.indexOf(`tap ${tap}`) + 1;
    const tapped = frames.filter((f) => f.line === line);
    const after = frames.filter((f) => f.line === line + 1).slice(0, 30);
    console.log(`browser, ${tap} put on with ${looks} looks: the tap's frame ` +
                `${Math.max(...tapped.map((f) => f.ms)).toFixed(1)} ms, the worst of the 30 after it ` +
                `(its save in slices) ${Math.max(...after.map((f) => f.ms)).toFixed(1)} ms`);
  }
  // The photograph: its tap's frame (the capture), then the frames while it
  // is encoded and written.
  const photoLine = equip.indexOf('tap TakePictureButton') + 1;
  const photoAfter = frames.filter((f) => f.line === photoLine + 1);
  console.log(`browser, a photograph: the tap's frame ` +
              `${Math.max(...frames.filter((f) => f.line === photoLine).map((f) => f.ms)).toFixed(1)} ms, ` +
              `the worst of the ${photoAfter.length} after it ${Math.max(...photoAfter.map((f) => f.ms)).toFixed(1)} ms`);
  await photographInTheAlbum(page);
  const d = describe(frames);
  console.log(`browser, that play with ${looks} looks: ${d.count} frames drawn, median ${d.median.toFixed(1)} ms, ` +
              `worst ${d.worst.ms.toFixed(1)} ms (${d.worst.scene}, line ${d.worst.line}: ${equip[d.worst.line - 1] || ''}), ` +
              `${d.over33} over 33 ms`);
  await printTurns(page, 'that play');
  await context.close();
}

// A folder to serve: the page's files, linked, beside which a test writes its scripts.
function linkedSite(folder) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-site-'));
  for (const name of fs.readdirSync(folder))
    if (fs.statSync(path.join(folder, name)).isFile())
      fs.symlinkSync(path.resolve(folder, name), path.join(site, name));
  return site;
}

const site = linkedSite(pageFolder);
const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
try {
  if (framesOnly) {
    await frameFigures(browser, base, site);
  } else {
    await coldStart(browser, base, site);
    await contestAndOffline(base, site);
    await screenShapes(browser, base, site);
    await firstTap(base, site);
    if (playerPage) await playerPageIgnoresTheAddress(browser);
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(site, { recursive: true, force: true });
}
