// The game's files in the browser. The game directory (zalt.dat, grafik/) is
// packed with the program at /zalt, which is the current directory. The saved
// game "zalt.gam" and the automatic save "zalt-auto.gam" are kept in the
// browser's IndexedDB (Emscripten's IDBFS, at /zalt-store): copied into the
// game directory before the game starts, and each stored again, as a whole,
// each time it has been renamed into place.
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
  // The automatic save of each room entry is kept the same way, beside it.
  var FILES = [SAVE, 'zalt-auto.gam'];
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
        FILES.forEach(function (file) {
          var stored = STORE_DIR + '/' + file;
          if (!FS.analyzePath(stored).exists) return;
          FS.writeFile(GAME_DIR + '/' + file, FS.readFile(stored));
          // With its time: F9 offers the automatic save only when it is newer.
          var time = FS.stat(stored).mtime;
          time = time instanceof Date ? time.getTime() : time;
          FS.utime(GAME_DIR + '/' + file, time, time);
        });
      } catch (e) {
        readFailed(e);
      }
      removeRunDependency('zalt-store');
    });
  } catch (e) {
    readFailed(e);
    removeRunDependency('zalt-store');
  }

  // One store at a time; a file renamed meanwhile is stored right after.
  // Only the files renamed are stored (another tab's newer save stays), and
  // only a store that holds the player's save is reported.
  var storing = false;
  var waiting = {};
  function store(name) {
    if (name) waiting[name] = true;
    if (storing) return;
    var files = FILES.filter(function (file) { return waiting[file]; });
    if (files.length === 0) return;
    waiting = {};
    storing = true;
    var withSave = files.indexOf(SAVE) >= 0;
    try {
      files.forEach(function (file) {
        FS.writeFile(STORE_DIR + '/' + file, FS.readFile(GAME_DIR + '/' + file));
      });
    } catch (e) {
      storing = false;
      if (withSave) report(false);
      return;
    }
    FS.syncfs(false, function (error) {
      storing = false;
      if (withSave) report(!error);
      store();
    });
  }

  // The game saves by writing a new file beside the old one and renaming it
  // into place: the rename is the moment the new save is whole.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename.call(FS, from, to);
    var path = FS.lookupPath(to).path;
    FILES.forEach(function (file) {
      if (path === GAME_DIR + '/' + file) store(file);
    });
  };
});
