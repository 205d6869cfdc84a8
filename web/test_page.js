// The test build of the page only (scripts/web.sh --test): the game's options
// from the page's address, which the page players get never reads.
//   dressup.html?seed=3&time&frame-times&script=contest.txt&services=services.json
// "script" and "services" name files of the same site, fetched without
// following redirects: the script to play, and the stand-in services'
// settings, kept in memory beside the game and never in the stored data folder.
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  if (params.has('seed')) Module.arguments.push('--seed', params.get('seed'));
  if (params.has('time')) Module.arguments.push('--time');
  // Each frame's times, written to the page's memory, as --frame-times writes them.
  if (params.has('frame-times')) {
    Module.arguments.push('--frame-times', '/frame_times.tsv');
    // And the browser's own count: each turn of the main loop, when it began
    // and how long it took, everything the page ran in it included.
    Module.dressupTurns = [];
    let began = 0;
    Module.preMainLoop = function () { began = performance.now(); };
    Module.postMainLoop = function () {
      if (Module.dressupScriptEndedAt === undefined)
        Module.dressupTurns.push([began, performance.now() - began]);
    };
    // Up to the script's end: what the page does after it is not the play's.
    const ended = Module.dressupScriptEnded;
    Module.dressupScriptEnded = function (code) {
      Module.dressupScriptEndedAt = performance.now();
      ended(code);
    };
  }

  Module.preRun.push(function () {
    fetchFile('services', function (text) {
      FS.writeFile('/services.json', text);
      ENV.DRESSUP_SERVICES_FILE = '/services.json';
    });
    fetchFile('script', function (text) {
      FS.writeFile('/script.txt', text);
      Module.arguments.push('--script', '/script.txt');
    });
  });

  // Fetches the same-site file the address names under `key`, holding the
  // game's start until `use` is done with it; a file that cannot be had, or
  // that another site answers for, fails the script.
  function fetchFile(key, use) {
    const name = params.get(key);
    if (!name) return;
    const url = new URL(name, location.href);
    if (url.origin !== location.origin) {
      console.error('The ' + key + ' file comes from this site only, not from ' + url.origin);
      Module.dressupScriptEnded(2);
      return;
    }
    addRunDependency('dressup-' + key);
    fetch(url, {redirect: 'error'})
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.text();
      })
      .then(use)
      .catch(function (error) {
        console.error('Cannot read the ' + key + ' file ' + name + ': ' + error.message);
        Module.dressupScriptEnded(2);
      })
      .finally(function () { removeRunDependency('dressup-' + key); });
  }
})();
