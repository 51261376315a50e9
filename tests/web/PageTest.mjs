// Opens the web build in headless Chromium: it must start, draw, take a touch and log no error; without WebGL 2
// it must say so on the page. usage: node --test tests/web/   (after building the web preset)

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {serve} from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const buildFolder = process.env.MARROWICK_WEB_BUILD || path.join(root, 'build/web');
const viewport = {width: 540, height: 960};
const clearColour = [0x24, 0x54, 0x6b];
const triangleColour = [0xf5, 0xb0, 0x40];

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('No chromium on the PATH: run scripts/setup, or name one in CHROMIUM');
}

// Reads the colours of a screenshot at the given points, and how many colours it has, in the page itself.
async function readScreenshot(page, points) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async ({png, points}) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    const at = ([x, y]) => Array.from(pixels.slice((y * bitmap.width + x) * 4, (y * bitmap.width + x) * 4 + 3));
    return {colourCount: colours.size, samples: points.map(at)};
  }, {png, points});
}

function assertNear(actual, expected, what) {
  const far = actual.some((value, i) => Math.abs(value - expected[i]) > 12);
  assert.ok(!far, `${what}: ${actual} is not near ${expected}`);
}

describe('the web build in a browser', () => {
  let server, context, address, profile;

  before(async () => {
    ({server, address} = await serve(buildFolder));
    profile = mkdtempSync(path.join(tmpdir(), 'marrowick-chromium-'));
    const isRoot = process.getuid?.() === 0;
    context = await chromium.launchPersistentContext(profile, {
      executablePath: findChromium(),
      headless: true,
      // Chromium refuses to start as root with its sandbox, and users who are not root keep it.
      chromiumSandbox: !isRoot,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
      viewport,
      hasTouch: true,
      deviceScaleFactor: 1,
    });
  });

  after(async () => {
    await context?.close();
    server?.close();
    if (profile) rmSync(profile, {recursive: true, force: true});
  });

  // The page with its console and its uncaught errors recorded.
  async function open(query = '') {
    const page = await context.newPage();
    const errors = [], lines = [];
    page.on('console', (message) => {
      lines.push(message.text());
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(address + '/' + query);
    return {page, errors, lines};
  }

  test('starts, draws, takes a touch and logs no error', async () => {
    const {page, errors, lines} = await open('?log=debug');
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    assert.equal(await page.isVisible('#problem'), false, await page.textContent('#problem'));

    const centre = [viewport.width / 2, viewport.height / 2];
    const corner = [5, 5];
    const first = await readScreenshot(page, [centre, corner]);
    assert.ok(first.colourCount > 1, 'the canvas is all one colour');
    assertNear(first.samples[0], triangleColour, 'the centre before the touch');
    assertNear(first.samples[1], clearColour, 'the corner');
    assert.ok(lines.some((line) => line.includes('Page setting log = debug')), 'the page settings did not arrive');

    const touched = [120, 200];
    await page.touchscreen.tap(...touched);
    await page.waitForFunction(() => true);
    await expectEventually(async () => {
      const after = await readScreenshot(page, [touched, centre]);
      assertNear(after.samples[0], triangleColour, 'where the touch was');
      assertNear(after.samples[1], clearColour, 'the centre after the touch');
    });
    assert.ok(lines.some((line) => line.includes('Touch') && line.includes('began')), 'no touch was logged');

    await page.setViewportSize({width: 700, height: 500});
    await expectEventually(async () => {
      const size = await page.evaluate(() => [canvas.width, canvas.height]);
      assert.deepEqual(size, [700, 500]);
    });
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('says so when the browser has no WebGL 2', async () => {
    await context.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
      };
    });
    const {page, errors} = await open();
    await page.waitForSelector('#problem', {state: 'visible', timeout: 10000});
    assert.match(await page.textContent('#problem'), /needs WebGL 2/);
    assert.equal(await page.isVisible('#loading'), false);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// Retries a check for a few seconds: frames come 30 times a second, not at once.
async function expectEventually(check, seconds = 5) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    try {
      return await check();
    } catch (error) {
      if (Date.now() > end) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}
