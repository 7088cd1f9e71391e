// Time from loading brelvox-web.js to the watch screen on the panel, in
// milliseconds, measured inside Node (its own start-up is not counted).
'use strict';
const { performance } = require('node:perf_hooks');
const path = require('node:path');

(async () => {
  const started = performance.now();
  const createBrelvox = require(path.resolve(process.argv[2]));
  const m = await createBrelvox();
  const c = new m.Controller('/brelvox', '');
  if (!c.panel().display[0].includes('DSC on watch')) throw new Error('no watch screen');
  console.log((performance.now() - started).toFixed(1));
  c.delete();
})().catch(e => {
  console.error(e);
  process.exit(1);
});
