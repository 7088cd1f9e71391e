// Under Node the module reads its .wasm beside it from the disk: Node's own
// fetch takes no file paths. A page fetches it by URL as usual.
if (typeof process === 'object' && process.versions && process.versions.node &&
    !Module['wasmBinary']) {
  Module['wasmBinary'] = require('fs').readFileSync(
      require('path').join(__dirname, 'brelvox-web.wasm'));
}
