// Opens the web build in headless Chromium: the game must start, draw, take a touch and log no error, and keep its
// preferences in the browser; the page's self-check (?selfcheck=1, a triangle that follows presses in place of the
// game) shows that presses land where they are made, that the drawing follows the window and the screen's density,
// and that a hidden page stops its frames; a building bought with a finger survives a reload; without WebGL 2 the page
// must say so.
// usage: node --test tests/web/PageTest.mjs   (after building the web preset)

import assert from 'node:assert/strict';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {serve} from '../../scripts/web-server.mjs';
import {findChromium} from './chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const buildFolder = process.env.MARROWICK_WEB_BUILD || path.join(root, 'build/web');
const viewport = {width: 540, height: 960};
const clearColour = [0x24, 0x54, 0x6b];  // the self-check's
const triangleColour = [0xf5, 0xb0, 0x40];

// Reads the colours of a screenshot at the given points, and how many colours it has, in the page itself.
async function readScreenshot(page, points) {
  const png = (await page.screenshot({scale: 'css'})).toString('base64');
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
  let server, browser, address, sent;

  before(async () => {
    ({server, address, sent} = await serve(buildFolder));
    // Each launch has a new, empty profile of its own.
    browser = await chromium.launch({
      executablePath: findChromium(),
      headless: true,
      // Chromium refuses to start as root with its sandbox, and users who are not root keep it.
      chromiumSandbox: process.getuid?.() !== 0,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    });
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  // The page with its console and its uncaught errors recorded.
  async function open({query = '', deviceScaleFactor = 1, initScript, size = viewport} = {}) {
    const context = await browser.newContext({viewport: size, hasTouch: true, deviceScaleFactor});
    if (initScript) await context.addInitScript(initScript);
    const page = await context.newPage();
    const errors = [], lines = [];
    page.on('console', (message) => {
      lines.push(message.text());
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(address + '/' + query);
    return {page, context, errors, lines};
  }

  test('starts the game, draws it, takes a touch and logs no error', async () => {
    const {page, context, errors, lines} = await open({query: '?log=debug'});
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    assert.equal(await page.isVisible('#problem'), false, await page.textContent('#problem'));
    await expectEventually(async () => {
      assert.ok((await readScreenshot(page, [])).colourCount > 20, 'the game drew next to nothing');
    });
    assert.ok(lines.some((line) => line.includes('Page setting log = debug')), 'the page settings did not arrive');
    await page.touchscreen.tap(120, 200);
    await expectEventually(async () => assert.ok(lines.includes('Press 1 at 120, 200'), 'the touch did not arrive'));
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('in the self-check, presses land where they are made and the drawing follows the window', async () => {
    const {page, context, errors} = await open({query: '?selfcheck=1'});
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});

    const centre = [viewport.width / 2, viewport.height / 2];
    const corner = [5, 5];
    const first = await readScreenshot(page, [centre, corner]);
    assertNear(first.samples[0], triangleColour, 'the centre before the touch');
    assertNear(first.samples[1], clearColour, 'the corner');

    const touched = [120, 200];
    await page.touchscreen.tap(...touched);
    await expectEventually(async () => {
      const after = await readScreenshot(page, [touched, centre]);
      assertNear(after.samples[0], triangleColour, 'where the touch was');
      assertNear(after.samples[1], clearColour, 'the centre after the touch');
    });

    const clicked = [430, 820];
    await page.mouse.click(...clicked);
    await expectEventually(async () => {
      assertNear((await readScreenshot(page, [clicked])).samples[0], triangleColour, 'where the click was');
    });

    // A wider window: the drawing buffer follows it.
    await page.setViewportSize({width: 700, height: 500});
    await expectEventually(async () => {
      assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [700, 500]);
    });
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('in the self-check, a dense screen draws in device pixels and presses land where they are', async () => {
    const {page, context, errors} = await open({query: '?selfcheck=1', deviceScaleFactor: 2});
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [1080, 1920]);
    const touched = [450, 150];
    await page.touchscreen.tap(...touched);
    await expectEventually(async () => {
      const after = await readScreenshot(page, [touched, [270, 480]]);
      assertNear(after.samples[0], triangleColour, 'where the touch was');
      assertNear(after.samples[1], clearColour, 'the centre');
    });
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('in the self-check, a hidden page stops its frames, and a closing one quits', async () => {
    const {page, context, errors, lines} = await open({query: '?selfcheck=1'});
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    const setHidden = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);

    await setHidden(true);
    assert.ok(lines.some((line) => line.includes('paused')), 'hiding was not noticed');
    const whileHidden = [100, 100];
    await page.touchscreen.tap(...whileHidden);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assertNear((await readScreenshot(page, [whileHidden])).samples[0], clearColour, 'a touch while hidden');

    await setHidden(false);
    const afterShown = [400, 800];
    await page.touchscreen.tap(...afterShown);
    await expectEventually(async () => {
      assertNear((await readScreenshot(page, [afterShown])).samples[0], triangleColour, 'a touch after showing');
    });
    await page.evaluate(() => window.dispatchEvent(new Event('beforeunload')));
    assert.ok(lines.some((line) => line.includes('quitting')), 'closing the page was not noticed');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('keeps the preferences in the browser storage, with what the page sets', async () => {
    const {page, context, errors} = await open({query: '?incognito=1'});
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    const stored = () => page.evaluate(() => localStorage.getItem('marrowick/preferences.json'));
    assert.deepEqual(JSON.parse((await stored()).replace(/^t:/, '')), {incognito: 1});

    // What an earlier visit saved is read back and kept when the next one saves.
    await page.evaluate(() => localStorage.setItem('marrowick/preferences.json', 't:{"session":"5f0c","incognito":1}'));
    await page.goto(address + '/?incognito=0');
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    assert.deepEqual(JSON.parse((await stored()).replace(/^t:/, '')), {session: '5f0c', incognito: 0});
    assert.deepEqual(errors, []);
    await context.close();
  });

  // What the game shows and where, read through the page's probe; positions in CSS pixels.
  async function probe(page) {
    return page.evaluate(() => {
      const seen = JSON.parse(Module.UTF8ToString(Module._marrowick_probe()));
      const ratio = window.devicePixelRatio;
      for (const item of seen.press) item.at = item.at.map((v) => v / ratio);
      return seen;
    });
  }

  // The city is there and takes presses: its bottom bar is uncovered.
  const inCity = (seen) => seen.press.some((p) => p.path.endsWith('Bar/Buttons/Buildings') && !p.covered);

  // Taps the uncovered interface element whose path ends with the name, once it shows and has come to rest: a popup
  // grows in from its middle, and a tap aimed at a button still on its way lands beside it.
  async function press(page, name, seconds = 30) {
    const find = async () =>
      (await probe(page)).press.find((p) => !p.covered && (p.path === name || p.path.endsWith('/' + name)));
    let item;
    await expectEventually(async () => {
      const before = await find();
      await new Promise((resolve) => setTimeout(resolve, 150));
      item = await find();
      assert.ok(item, `nothing called ${name} can be pressed`);
      assert.ok(before && before.at.every((v, i) => Math.abs(v - item.at[i]) < 0.5), `${name} is still moving`);
    }, seconds);
    await page.touchscreen.tap(...item.at);
  }

  test('a building bought with a finger is still there after the page reloads', async () => {
    const {page, context, errors} = await open();
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    await press(page, 'Accept');
    await expectEventually(async () => assert.ok(inCity(await probe(page)), 'the city did not come'), 60);
    // Tap the markers in the city one after the other, as a new player does, until one offers a building to buy.
    const markers = async () => page.evaluate(() =>
      JSON.parse(Module.UTF8ToString(Module._marrowick_probe())).world
          .map((path, index) => ({path, index})).filter(({path}) => path.endsWith('/background')));
    // The district's plate counts the buildings bought; other plates may show beside it.
    const built = async () => (await probe(page)).labels.filter((l) => l.path.endsWith('Plate/Progress'))
        .map((l) => l.text).find((text) => /^[1-9][0-9]*\/6$/.test(text));
    const tried = new Set();
    let bought = false;
    for (const end = Date.now() + 60000; !bought && Date.now() < end;) {
      const next = (await markers()).find(({index}) => !tried.has(index));
      if (!next) {
        await new Promise((resolve) => setTimeout(resolve, 500));
        continue;
      }
      tried.add(next.index);
      const at = await page.evaluate((index) => {
        const point = JSON.parse(Module.UTF8ToString(Module._marrowick_reveal(index)));
        return point && point.map((v) => v / window.devicePixelRatio);
      }, next.index);
      if (!at) continue;
      await new Promise((resolve) => setTimeout(resolve, 300));
      await page.touchscreen.tap(...at);
      try {
        await press(page, 'BuyReqularBuildingPopup/Content/Frame/Body/Column/Buttons/ButtonSc', 3);
        // A shop before the first home is refused with an alert: close it and try the next marker.
        await new Promise((resolve) => setTimeout(resolve, 1000));
        if ((await probe(page)).labels.some((l) => l.path.startsWith('PopupCanvas/CommonAlertPopup/'))) {
          await page.keyboard.press('Escape');
          await new Promise((resolve) => setTimeout(resolve, 500));
          if ((await probe(page)).press.some((p) => p.covered)) await page.keyboard.press('Escape');
          continue;
        }
        bought = true;
      } catch {
        // Not a lot for sale: close whatever it opened (with nothing open, Esc would ask to leave the game).
        if ((await probe(page)).press.some((p) => p.covered)) await page.keyboard.press('Escape');
      }
    }
    assert.ok(bought || await built(), 'no marker offered a building');
    await expectEventually(async () => assert.ok(await built(), 'the plate counts no building'), 30);
    const count = await built();
    // The city's music plays, and the taps that opened the lot and bought it were heard.
    const heard = await page.evaluate(() => {
      const audio = Module.marrowickAudio;
      return {music: Boolean(audio?.music?.wanted), effects: audio ? audio.buffers.size : 0};
    });
    assert.ok(heard.music, 'no music plays');
    assert.ok(heard.effects >= 2, `${heard.effects} effects were played`);

    await page.reload();
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    await expectEventually(async () => assert.equal(await built(), count, 'the building was lost'), 30);
    assert.deepEqual(errors.filter((e) => !e.includes('No quests defined')), []);
    await context.close();
  });

  // A phone's first visit downloads at most 8 MB, and a return visit only what changed: here nothing. From the tap on
  // the terms, the loading screens show until the city does, never a blank screen.
  test('a new visitor downloads at most 8 MB, a returning one less than 1 MB, and the city loads in sight', async (t) => {
    const phone = {width: 390, height: 844};
    const first = sent();
    const {page, context, errors} = await open({size: phone});
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    await press(page, 'Accept');
    const tapped = Date.now();
    // The city shows once the preloader is gone, as the iris opens on it. A blank screen is one colour or two; the
    // loading screen and the opening city are many.
    const cityShows = (seen) => !seen.labels.some((l) => l.path.startsWith('Preloader/')) &&
                                seen.labels.some((l) => l.path.startsWith('HudCanvas/'));
    let seconds;
    for (;;) {
      const {colourCount} = await readScreenshot(page, []);
      const seen = await probe(page);
      if (seconds === undefined && cityShows(seen)) seconds = (Date.now() - tapped) / 1000;
      if (inCity(seen)) break;
      assert.ok(colourCount > 8, `${Date.now() - tapped} ms after the tap the screen is blank`);
      assert.ok(Date.now() - tapped < 60000, 'the city did not come');
      // A screenshot takes the page's own time: a few a second leave the load its pace.
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
    const newVisit = sent() - first;

    const second = sent();
    await page.reload();
    await page.waitForSelector('#loading', {state: 'hidden', timeout: 60000});
    await expectEventually(async () => assert.ok(inCity(await probe(page)), 'the city did not come back'), 60);
    const returnVisit = sent() - second;
    t.diagnostic(`download: ${(newVisit / 1e6).toFixed(2)} MB new, ${(returnVisit / 1e3).toFixed(1)} kB returning; ` +
                 `the city shows ${seconds.toFixed(1)} s after the tap`);
    assert.ok(newVisit <= 8e6, `a new visitor downloads ${newVisit} bytes`);
    assert.ok(returnVisit < 1e6, `a returning visitor downloads ${returnVisit} bytes`);
    assert.deepEqual(errors.filter((e) => !e.includes('No quests defined')), []);
    await context.close();
  });

  test('says so when the browser has no WebGL 2', async () => {
    const {page, context, errors} = await open({
      initScript: () => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
          return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
        };
      },
    });
    await page.waitForSelector('#problem', {state: 'visible', timeout: 10000});
    assert.match(await page.textContent('#problem'), /needs WebGL 2/);
    assert.equal(await page.isVisible('#loading'), false);
    assert.deepEqual(errors, []);
    await context.close();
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
