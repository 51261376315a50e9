// Times the web build's frame in headless Chromium on a phone-sized page (390x844) at a device pixel ratio of 1 and
// of 3, with the city on screen past the terms. Each animation callback is timed up to a one-pixel read, which waits
// for the browser to carry out what the frame drew; the callbacks that drew nothing (the game draws 30 times a second)
// are left out. Prints {"1": ms, "3": ms}, the median frame at each ratio over three rounds that take turns.
// usage: node bench/WebFrames.mjs   (after building the web preset)

import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {findChromium} from '../tests/web/chromium.mjs';
import {serve} from '../scripts/web-server.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const buildFolder = process.env.MARROWICK_WEB_BUILD || path.join(root, 'build/web');
const viewport = {width: 390, height: 844};
const settleSeconds = 4;
const timedSeconds = 8;

// Runs in the page before the game: keeps the WebGL context and times every animation callback.
function timeFrames() {
  let gl = null;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    const context = getContext.call(this, type, ...rest);
    if (type === 'webgl2' && context) gl = context;
    return context;
  };
  let drawCalls = 0;
  for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
    const draw = WebGL2RenderingContext.prototype[name];
    WebGL2RenderingContext.prototype[name] = function (...args) {
      ++drawCalls;
      return draw.apply(this, args);
    };
  }
  window.frameTimes = [];
  const pixel = new Uint8Array(4);
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    const callsBefore = drawCalls;
    const start = performance.now();
    callback(time);
    if (!gl || drawCalls === callsBefore) return;
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    window.frameTimes.push(performance.now() - start);
  });
}

async function medianFrame(browser, address, ratio) {
  const context = await browser.newContext({viewport, hasTouch: true, deviceScaleFactor: ratio});
  await context.addInitScript(timeFrames);
  const page = await context.newPage();
  await page.goto(address + '/');
  await page.waitForSelector('#loading', {state: 'hidden', timeout: 120000});
  // Past the terms, so that the city fills the screen.
  for (const end = Date.now() + 60000; Date.now() < end;) {
    const accept = await page.evaluate(() => {
      const seen = JSON.parse(Module.UTF8ToString(Module._marrowick_probe()));
      const item = seen.press.find((p) => !p.covered && p.path.endsWith('/Accept'));
      return item && item.at.map((v) => v / window.devicePixelRatio);
    });
    if (accept) {
      await page.touchscreen.tap(...accept);
      break;
    }
    await page.waitForTimeout(500);
  }
  await page.waitForTimeout(settleSeconds * 1000);
  await page.evaluate(() => (window.frameTimes = []));
  await page.waitForTimeout(timedSeconds * 1000);
  const times = (await page.evaluate(() => window.frameTimes)).sort((a, b) => a - b);
  await context.close();
  if (times.length === 0) throw new Error(`no frame was drawn at a ratio of ${ratio}`);
  return times[Math.floor(times.length / 2)];
}

const {server, address} = await serve(buildFolder);
const browser = await chromium.launch({
  executablePath: findChromium(),
  headless: true,
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
try {
  // The ratios take turns, so that a change in the machine's load falls on both; each gives its middle round.
  const rounds = {1: [], 3: []};
  for (let round = 0; round < 3; ++round)
    for (const ratio of [1, 3]) rounds[ratio].push(await medianFrame(browser, address, ratio));
  const middle = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  console.log(JSON.stringify({1: middle(rounds[1]), 3: middle(rounds[3])}));
} finally {
  await browser.close();
  server.close();
}
