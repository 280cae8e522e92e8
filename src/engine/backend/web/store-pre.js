// The page's data folder is an IndexedDB file system, loaded before main runs and written
// back after each committed write of the store (WebStore.cpp calls Module.glowcoilStoreSync).
// Where the browser has no IndexedDB (a private window), the folder's parent is left
// unwritable, so the game cannot make its data folder and keeps progress in memory, saying
// so as it does on a desktop whose data folder cannot be used.
Module['glowcoilStoreDir'] = '/home/web_user/.local/share/glowcoil';  // Paths::DataDir under emscripten's HOME

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var dir = Module['glowcoilStoreDir'];
  var parent = dir.slice(0, dir.lastIndexOf('/'));
  FS.mkdirTree(parent);
  var refuse = function (why) {
    console.warn('glowcoil: no IndexedDB (' + why + '): progress is kept for this session only');
    FS.chmod(parent, 0x16d /* r-xr-xr-x */);
  };
  if (typeof indexedDB == 'undefined' || !indexedDB) return refuse('the browser has none');
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('glowcoil-store');
  FS.syncfs(true, function (err) {
    if (err) {
      FS.unmount(dir);
      FS.rmdir(dir);
      refuse(String(err && err.message || err));
    } else {
      Module['glowcoilStoreMounted'] = true;
    }
    removeRunDependency('glowcoil-store');
  });
});

// One write-back at a time: a commit made while one runs asks for one more afterwards, which
// then carries every commit made meanwhile.
(function () {
  var running = false, again = false;
  var sync = function () {
    if (!Module['glowcoilStoreMounted']) return;
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('glowcoil: cannot write the progress to IndexedDB: ' + (err.message || err));
      if (again) { again = false; sync(); }
    });
  };
  Module['glowcoilStoreSync'] = sync;
  // A page that goes away gets one last write-back of whatever is still pending.
  if (typeof addEventListener == 'function') addEventListener('pagehide', sync);
})();
