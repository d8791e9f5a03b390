// Runs inside createTarvio() before the game's main: the page's canvas is the one SDL and the
// browser functions know as "#canvas", the assets are in the packed data file at /assets, and
// the data folder (save file, ghosts, analytics) is IndexedDB's, read in before the game starts.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (Module['canvas'] && typeof specialHTMLTargets !== 'undefined') specialHTMLTargets['#canvas'] = Module['canvas'];
  ENV['TARVIO_ASSETS'] = '/assets';
  var folder = '/tarvio-drift';
  FS.mkdir(folder);
  if (typeof indexedDB === 'undefined') return; // progress then lasts as long as the page
  FS.mount(IDBFS, {}, folder);
  addRunDependency('tarvio-storage');
  FS.syncfs(true, function (error) {
    if (error) err('tarvio-drift: cannot read the progress kept in IndexedDB: ' + error);
    removeRunDependency('tarvio-storage');
  });
});
