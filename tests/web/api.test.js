// The page's view of the controller: brelvox-web.js under Node, on the
// program files it carries. One walk through what a page does: start at a
// fixed time, press keys, advance time, read the panel, run an exercise,
// keep the state file and give it back.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');

const modulePath = path.resolve(process.argv[2]);

(async () => {
  const createBrelvox = require(modulePath);
  const m = await createBrelvox();
  const c = new m.Controller('/brelvox', '2026-06-01 12:00:00');

  assert.equal(c.advance(1000), true);
  let p = c.panel();
  assert.deepEqual(p.display, ['     DSC on watch', '     12:00:01 UTC']);
  assert.deepEqual(p.keys, ['SOS', 'CALL', 'CLR', 'RST', 'NEXT', 'ENT',
                            '1', '2', '3', '4', '5', '6', '7', '8', '9', '0']);
  assert.equal(p.channel, '16');
  assert.equal(p.led, false);
  assert.equal(p.guideTopic, 0);
  assert.equal(Array.isArray(p.peer) && p.peer.length, 2);

  // A quick alert, confirmed at the peer station, as the simulator shows it.
  for (const step of ['SOS', 2000, 'SOS', 'ENT', 3500]) {
    if (typeof step === 'number') assert.equal(c.advance(step), true);
    else assert.equal(c.press(step), true);
  }
  p = c.panel();
  assert.deepEqual(p.display, ['   distress sent', '  waiting for ackn']);
  assert.deepEqual(p.keys, []);
  c.clickPeerClr();
  assert.deepEqual(c.panel().display, ['D00:211271430;CH 16; S', 'distress ackn 002114211']);

  // Names that are none, and steps past the year 9999, are refused.
  assert.equal(c.press('FOO'), false);
  assert.equal(c.press('1\nprint'), false);
  assert.equal(c.advance(-5), false);
  assert.equal(c.advance(1e17), false);
  assert.equal(c.menu('Eigene MMSI# 2'), false);

  // A solution scenario by its caption (umlauts and all) opens its guidance.
  assert.equal(c.menu('Notalarm-Weiterübermittlung   "selektiv"'), true);
  assert.equal(c.panel().guideTopic, 7);

  // The exercise commands.
  const task = c.exerciseTask(3);
  assert.equal(task.task, 3);
  assert.equal(task.seriesOver, false);
  assert.ok(task.lines.length >= 4 && task.lines.every(l => typeof l.text === 'string'));
  assert.deepEqual(c.panel().display.length, 2);
  c.press('RST');
  c.exerciseEnd();
  const shown = c.exerciseTask(7);
  assert.equal(shown.task, 7);
  const verdict = c.exerciseCheck();
  assert.equal(verdict.checked, true);
  assert.equal(verdict.right, false);
  assert.ok(verdict.differences.length >= 1);
  assert.deepEqual(Object.keys(verdict.differences[0]).sort(), ['actual', 'expected', 'field']);
  c.seed(5);
  assert.equal(typeof c.exercise().task, 'number');

  // The state file out, changed, and in again: the controller starts anew on it.
  const state = c.stateFile();
  assert.match(state, /\[Konfig\]\r\n/);
  const changed = state.replace('[Konfig]\r\n', '[Konfig]\r\nNotiz=für später\r\n');
  assert.notEqual(changed, state);
  c.setStateFile(changed);
  assert.equal(c.stateFile(), changed);
  assert.match(c.panel().display[0], /DSC on watch/);
  assert.deepEqual(c.takeErrors(), []);

  c.delete();
  console.log('web api: ok');
})().catch(e => {
  console.error(e);
  process.exit(1);
});
