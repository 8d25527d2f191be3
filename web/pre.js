// Runs inside the game's script before it starts. The user folder (settings, saves)
// lives in memory, mirrored to the browser's IndexedDB: its saved files are read back
// before main() runs, and every change is copied out by flushUserFiles(), which the
// game calls after each write and the page calls when it is hidden or left.
var USER_FOLDER = '/userfs';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The game's data, packed into game.data at this folder.
  ENV['WAVEBOUND_MAGE_DATA'] = '/data';
  FS.mkdir(USER_FOLDER);
  FS.mount(IDBFS, {}, USER_FOLDER);
  addRunDependency('user-files');
  FS.syncfs(true, function (error) {
    if (error) console.error('Cannot read the saved files: ' + error);
    removeRunDependency('user-files');
  });
});

// One copy at a time: a change made while one runs is copied right after it.
var userFilesCopying = false;
var userFilesChanged = false;
function flushUserFiles() {
  if (userFilesCopying) {
    userFilesChanged = true;
    return;
  }
  userFilesCopying = true;
  FS.syncfs(false, function (error) {
    userFilesCopying = false;
    if (error) console.error('Cannot keep the saved files: ' + error);
    if (userFilesChanged) {
      userFilesChanged = false;
      flushUserFiles();
    }
  });
}
Module['flushUserFiles'] = flushUserFiles;

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') flushUserFiles();
});
window.addEventListener('pagehide', flushUserFiles);
