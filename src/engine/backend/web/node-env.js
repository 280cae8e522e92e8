// glowcoil-node runs as a command: it sees the caller's environment (GLOWCOIL_ASSETS, HOME,
// LANG ...) as a native program would, not emscripten's made-up one. Its assets lie beside
// it as a native build's do (../share/glowcoil); the program's own path is node's, so the
// folder is passed in as GLOWCOIL_ASSETS unless the caller names one.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  Object.assign(ENV, process.env);
  if (!ENV['GLOWCOIL_ASSETS'])
    ENV['GLOWCOIL_ASSETS'] = require('path').join(__dirname, '..', 'share', 'glowcoil');
});
