// The player's folder lives in memory while the page runs and in the browser's IndexedDB
// between visits: it is filled from there before the game starts, and the game asks for a
// copy back after every save (Module.syncDataFolder).
var glimboDataDir = '/data';
Module['arguments'] = (Module['arguments'] || []).concat(
  ['--data-dir', glimboDataDir, '--assets', '/assets']);
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir(glimboDataDir);
  FS.mount(IDBFS, {}, glimboDataDir);
  addRunDependency('data-folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('glimbo: the saved data could not be read: ' + error);
    // A test may lay files into the folder here, before the game reads it.
    if (Module['onDataFolderReady']) Module['onDataFolderReady'](FS, glimboDataDir);
    removeRunDependency('data-folder');
  });
});

// One copy at a time; a save during a copy is copied right after it.
var glimboSync = { running: false, again: false };
Module['syncDataFolder'] = function () {
  if (glimboSync.running) {
    glimboSync.again = true;
    return;
  }
  glimboSync.running = true;
  FS.syncfs(false, function done(error) {
    if (error) console.warn('glimbo: the data could not be stored: ' + error);
    if (glimboSync.again) {
      glimboSync.again = false;
      FS.syncfs(false, done);
      return;
    }
    glimboSync.running = false;
    if (Module['onDataStored']) Module['onDataStored']();
  });
};
