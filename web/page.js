// The page's side of the game, run before it starts: the data folder kept in
// the browser's storage (IndexedDB), and the end of a script told to whoever
// drives the page. The page players get takes nothing from its address: only
// the test build of the page (web/test_page.js) plays a script, sets the
// seed or gives the stand-in services their settings.
(function () {
  'use strict';
  const dataFolder = '/data';

  Module.arguments = Module.arguments || [];

  // What the game prints, with the page's clock, for measurements.
  Module.dressupLines = [];
  Module.print = function (text) {
    Module.dressupLines.push([performance.now(), text]);
    console.log(text);
  };
  Module.printErr = function (text) {
    Module.dressupLines.push([performance.now(), text]);
    console.warn(text);
  };

  // One tab at a time plays on the stored data folder: the page holds the
  // browser's lock while it lives (the browser lets go when the tab goes).
  // A tab that cannot have it within a few seconds (a reload's old page lets
  // go in that time) tells the game, which says so and writes nothing; such a
  // tab never copies its data folder to the storage either.
  const lockWait = 3000;
  let refused = false;
  function askForTheLock() {
    return new Promise(function (resolve) {
      if (!navigator.locks) return resolve(true);
      const giveUp = new AbortController();
      const timer = setTimeout(function () { giveUp.abort(); }, lockWait);
      navigator.locks
        .request('dressup-data-folder', {signal: giveUp.signal}, function () {
          clearTimeout(timer);
          resolve(true);
          return new Promise(function () {});  // held for the page's life
        })
        .catch(function () { resolve(false); });
    });
  }
  // What the game tells the player before it has a screen: a line of its own
  // over the page (the status line is cleared once the game has started).
  Module.dressupSay = function (text) {
    const message = document.createElement('div');
    message.id = 'message';
    message.textContent = text;
    message.style.cssText = 'position: fixed; inset: 0; display: flex; align-items: center; ' +
      'justify-content: center; text-align: center; padding: 1em; background: #000; ' +
      'color: #fff; font: 32px sans-serif;';
    document.body.appendChild(message);
  };

  // One copy to IndexedDB at a time; a request during a copy makes one more,
  // so the last change is always kept. IDBFS writes a copy in one
  // transaction: the storage holds the files before it or after it.
  let copying = false;
  let again = false;
  let whenCopied = [];
  Module.dressupPersist = function () {
    if (refused) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('The game could not be kept in the browser storage:', error);
      copying = false;
      if (again) {
        again = false;
        Module.dressupPersist();
        return;
      }
      const waiting = whenCopied;
      whenCopied = [];
      waiting.forEach(function (resolve) { resolve(); });
    });
  };
  function copied() {
    return new Promise(function (resolve) {
      if (copying) whenCopied.push(resolve);
      else resolve();
    });
  }

  // Resolves with the script's exit code (0: every command done) once its
  // saves are in the browser storage.
  let scriptEnded;
  Module.dressupScript = new Promise(function (resolve) { scriptEnded = resolve; });
  Module.dressupScriptEnded = function (code) {
    copied().then(function () {
      document.body.dataset.script = code === 0 ? 'passed' : 'failed';
      scriptEnded(code);
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('dressup-lock');
    askForTheLock().then(function (held) {
      refused = !held;
      ENV.DRESSUP_FOLDER_TAKEN = held ? '0' : '1';
      removeRunDependency('dressup-lock');
    });
    ENV.DRESSUP_DATA_DIR = dataFolder;
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('dressup-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('The browser storage could not be read:', error);
      // Earlier pages copied a linked services file in here; the game reads
      // none from its data folder, and the stale copy goes.
      try {
        FS.unlink(dataFolder + '/services.json');
      } catch (missing) {
        // none stored: nothing to remove
      }
      removeRunDependency('dressup-data');
    });
  });

  // The assets the first screens do not need (web/CMakeLists.txt) are
  // fetched once the game's first frame is drawn; the game asks for
  // Module.dressupLaterArrived before it opens a screen that needs them.
  // Their loader holds a run dependency of the game's until its files are
  // made, the only one taken after the start.
  Module.dressupFirstFrame = function () {
    Module.dressupFirstFrameAt = performance.now();
    Module.monitorRunDependencies = function (left) {
      if (left === 0) Module.dressupLaterArrived = true;
    };
    const loader = document.createElement('script');
    loader.src = 'dressup_later.js';
    document.body.appendChild(loader);
  };

  // Browsers let sound start only in answer to a gesture of the player, and a
  // touch counts only when the finger lifts: SDL resumes its audio on the
  // finger's landing, which is too early, so a tablet stayed silent. Each
  // gesture resumes it here while it is not running.
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running' && context.state !== 'closed') context.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (gesture) {
    document.addEventListener(gesture, resumeSound, true);
  });

  // A page being closed or hidden keeps what is in memory.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.dressupPersist();
  });
})();
