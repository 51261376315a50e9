// Opens tests/web/MediaCheck.cpp in headless Chromium against a small peer of its own: the browser's fetching
// must carry GET and POST with their headers, report an error status and a refused connection; the sound device
// must play and stop an effect and stream music. usage: node --test tests/web/MediaTest.mjs (after the web build)

import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {findChromium} from './chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const buildFolder = process.env.MARROWICK_WEB_BUILD || path.join(root, 'build/web');

// The check's page and program, and the peer it talks to.
function peer() {
  const files = {
    '/media-check.js': ['text/javascript', readFileSync(path.join(buildFolder, 'media-check.js'))],
    '/media-check.wasm': ['application/wasm', readFileSync(path.join(buildFolder, 'media-check.wasm'))],
    '/': ['text/html', '<!doctype html><script src="media-check.js"></script>'],
    '/text': ['text/plain', 'plain'],
  };
  const server = createServer((request, response) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      if (request.url === '/echo' && request.method === 'POST') {
        const body = Buffer.concat(chunks).toString();
        response.writeHead(201, {'Content-Type': 'text/plain'});
        response.end(`${request.headers['appid']} ${request.headers['content-type']} ${body}`);
        return;
      }
      const file = files[request.url];
      if (!file) return response.writeHead(404).end('not here');
      response.writeHead(200, {'Content-Type': file[0], 'Cache-Control': 'no-store'});
      response.end(file[1]);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({server, address: `http://127.0.0.1:${server.address().port}`}));
  });
}

let server, address, context, profile;

before(async () => {
  ({server, address} = await peer());
  profile = mkdtempSync(path.join(tmpdir(), 'marrowick-chromium-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    // Sound as after the player's first touch; the sound goes nowhere.
    args: ['--disable-gpu', '--no-first-run', '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
  });
});

after(async () => {
  await context?.close();
  server?.close();
  if (profile) rmSync(profile, {recursive: true, force: true});
});

test('the browser carries requests and plays sound', async () => {
  const page = await context.newPage();
  const checks = {};
  const errors = [];
  let done;
  const finished = new Promise((resolve) => (done = resolve));
  page.on('console', (message) => {
    const match = /^check (\S+) ?(.*)$/.exec(message.text());
    if (!match) return;
    checks[match[1]] = match[2];
    if (match[1] === 'done') done();
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address + '/');
  let timer;
  const late = new Promise((_, fail) => (timer = setTimeout(() => fail(new Error('the check never ended')), 30000)));
  await Promise.race([finished, late]).finally(() => clearTimeout(timer));

  assert.equal(checks.audio, 'yes');
  assert.equal(checks.get, '200 plain');
  assert.equal(checks.post, '201 marrowick application/json {"a":1}');
  assert.equal(checks.missing, '404 HTTP 404 not here', 'an error keeps the body that explains it');
  assert.equal(checks.refused, '0 error');
  assert.equal(checks['effect-playing'], 'yes');
  assert.equal(checks['download-playing'], 'yes');
  assert.equal(checks['effect-stopped'], 'yes');
  assert.equal(checks['music-playing'], 'yes');
  // The music really moves on in the page, not just in the device's books.
  await page.waitForFunction(() => {
    const music = Module.marrowickAudio.music;
    return music && !music.element.paused && music.element.currentTime > 0.2;
  }, null, {timeout: 10000});
  // The browser decodes the built-in sounds to about the length the engine reads from their headers. Chromium's
  // Vorbis decoding is 128 frames (4 ms) off the exact length, short in a decoded buffer and long in an element's
  // duration; a wrong rate or a cut stream would be far more.
  const lengths = await page.evaluate(() => {
    const audio = Module.marrowickAudio;
    // The effect's clip was the first to be played, so its decoded sound is the first the device keeps.
    return {effect: [...audio.buffers.values()][0]?.duration, music: audio.music.element.duration};
  });
  assert.ok(Math.abs(lengths.effect - Number(checks['effect-length'])) < 0.01, JSON.stringify({lengths, checks}));
  assert.ok(Math.abs(lengths.music - Number(checks['music-length'])) < 0.01, JSON.stringify({lengths, checks}));
  assert.deepEqual(errors, []);
  await page.close();
});
