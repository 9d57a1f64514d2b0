// Runs before the game starts: the data folder lives in the browser's IndexedDB. Its saved
// contents are loaded before the boot, and the game copies it back after every stored write.
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountDataFolder() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data-folder');
  FS.syncfs(true, function loaded(error) {
    if (error) console.error('Data: cannot read browser storage: ' + error);
    removeRunDependency('data-folder');
  });
});
