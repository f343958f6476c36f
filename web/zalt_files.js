// The game's files in the browser. The game directory (zalt.dat, grafik/) is
// packed with the program at /zalt, which is the current directory. The saved
// game "zalt.gam" is kept in the browser's IndexedDB (Emscripten's IDBFS, at
// /zalt-store): copied into the game directory before the game starts, and
// stored again, as a whole, each time a save has been renamed into place.
// One IndexedDB transaction writes it, so a failed write leaves the previous
// save, and of two tabs the later save wins whole. A browser without
// IndexedDB (some private modes, some embedded browsers) plays all the same;
// its saves last as long as the page, and the page says so once.
var ZALT_GAME_DIR = '/zalt';
// The game looks for its files where the command line says; the page's own
// arguments (the language) follow.
Module['arguments'] = ['--data', ZALT_GAME_DIR].concat(Module['arguments'] || []);

Module['preRun'] = [].concat(Module['preRun'] || [], function zaltFiles() {
  var GAME_DIR = ZALT_GAME_DIR;
  var STORE_DIR = '/zalt-store';
  var SAVE = 'zalt.gam';
  function report(stored) {
    if (Module['onSaveStored']) Module['onSaveStored'](stored);
  }

  FS.mkdirTree(GAME_DIR);
  FS.chdir(GAME_DIR);
  if (typeof window.indexedDB === 'undefined' || !window.indexedDB) {
    if (Module['onNoStorage']) Module['onNoStorage']();
    return;
  }
  FS.mkdir(STORE_DIR);
  FS.mount(IDBFS, {}, STORE_DIR);

  // Without the browser's storage (switched off, a sandbox) the game plays
  // on, and Laden finds no game.
  function readFailed(error) {
    console.warn('Zalt: no saved game could be read from the browser: ' + error);
  }
  addRunDependency('zalt-store');
  try {
    FS.syncfs(true, function (error) {
      try {
        if (error) throw error;
        var stored = STORE_DIR + '/' + SAVE;
        if (FS.analyzePath(stored).exists) FS.writeFile(GAME_DIR + '/' + SAVE, FS.readFile(stored));
      } catch (e) {
        readFailed(e);
      }
      removeRunDependency('zalt-store');
    });
  } catch (e) {
    readFailed(e);
    removeRunDependency('zalt-store');
  }

  // One store at a time; a save made meanwhile is stored right after.
  var storing = false;
  var again = false;
  function store() {
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    try {
      FS.writeFile(STORE_DIR + '/' + SAVE, FS.readFile(GAME_DIR + '/' + SAVE));
    } catch (e) {
      storing = false;
      report(false);
      return;
    }
    FS.syncfs(false, function (error) {
      storing = false;
      report(!error);
      if (again) {
        again = false;
        store();
      }
    });
  }

  // The game saves by writing a new file beside the old one and renaming it
  // into place: the rename is the moment the new save is whole.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename.call(FS, from, to);
    if (FS.lookupPath(to).path === GAME_DIR + '/' + SAVE) store();
  };
});
