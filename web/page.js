// Starts the game on this page: checks for WebGL 2, downloads the program and its content with a progress bar,
// hands the page's settings to the game and shows a readable message when something stands in the way.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const status = loading.querySelector('.status');
  const problem = document.getElementById('problem');
  const canvas = document.getElementById('canvas');
  let started = false;

  function showProblem(text) {
    problem.querySelector('.text').textContent = text;
    problem.hidden = false;
    loading.hidden = true;
  }

  function showProgress(fraction) {
    const percent = Math.round(Math.min(1, fraction) * 100);
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    status.textContent = 'Loading… ' + percent + ' %';
  }

  // The settings of the page, then those in the address, as "key=value" arguments of the program.
  function readSettings() {
    const settings = {};
    try {
      Object.assign(settings, JSON.parse(document.getElementById('settings').textContent));
    } catch (error) {
      console.warn('The page settings are not valid JSON:', error.message);
    }
    for (const [key, value] of new URLSearchParams(location.search)) settings[key] = value;
    return Object.entries(settings).map(([key, value]) => key + '=' + value);
  }

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (error) {
      return false;
    }
  }

  // The files' sizes as they arrive unpacked, which the build writes beside them: a compressed answer's length says
  // how much travels, not how much arrives. Without them the bar goes by the answers' lengths.
  async function unpackedSizes() {
    try {
      const response = await fetch('sizes.json', {credentials: 'same-origin'});
      return response.ok ? await response.json() : {};
    } catch (error) {
      return {};
    }
  }

  // Downloads the files at once, reporting the bytes of all of them together.
  async function download(names) {
    const sizes = await unpackedSizes();
    // A file's size is known once its answer begins; until every size is, the bar cannot say how far it is.
    const loaded = names.map(() => 0);
    const totals = names.map((name) => Number(sizes[name]) || null);
    const report = () => {
      if (totals.includes(null)) return;
      const total = totals.reduce((a, b) => a + b, 0);
      if (total > 0) showProgress(loaded.reduce((a, b) => a + b, 0) / total);
    };
    return Promise.all(names.map(async (name, index) => {
      const response = await fetch(name, {credentials: 'same-origin'});
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      const encoded = response.headers.get('Content-Encoding');
      if (totals[index] === null) totals[index] = encoded ? 0 : Number(response.headers.get('Content-Length')) || 0;
      report();
      if (!response.body || !totals[index]) return new Uint8Array(await response.arrayBuffer());
      const reader = response.body.getReader();
      const chunks = [];
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        chunks.push(value);
        loaded[index] += value.length;
        report();
      }
      const bytes = new Uint8Array(loaded[index]);
      let offset = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, offset);
        offset += chunk.length;
      }
      return bytes;
    }));
  }

  function addScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + ' did not load'));
      document.body.appendChild(script);
    });
  }

  async function start() {
    if (!hasWebGL2()) {
      showProblem('Marrowick needs WebGL 2 to draw its cities, and this browser has none or has it switched off. ' +
                  'Please try a current browser, or turn on hardware acceleration in its settings.');
      return;
    }
    showProgress(0);
    let wasm, data;
    try {
      [wasm, data] = await download(['marrowick.wasm', 'marrowick.data']);
    } catch (error) {
      console.warn('Download failed:', error.message);
      showProblem('The game could not be downloaded (' + error.message + '). Please check the connection and reload.');
      return;
    }
    status.textContent = 'Starting…';
    window.Module = {
      arguments: readSettings(),
      canvas,
      wasmBinary: wasm,
      getPreloadedPackage: () => data.buffer,
      showProblem,
      postRun: [() => {
        started = true;
        if (problem.hidden) loading.hidden = true;
      }],
      onAbort: (what) => showProblem('The game stopped unexpectedly' + (what ? ' (' + what + ')' : '') +
                                     '. Please reload the page.'),
    };
    try {
      await addScript('marrowick.data.js');
      await addScript('marrowick.js');
    } catch (error) {
      showProblem('The game could not be started (' + error.message + '). Please reload the page.');
    }
  }

  // The context menu would get in the way of long presses.
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // The game keeps no copy of what it uploaded to the graphics card, so it cannot carry on after a reset.
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    showProblem('The graphics card was reset, and the game lost its pictures. Please reload the page.');
  });
  window.addEventListener('error', (event) => {
    if (!started) showProblem('The game could not be started (' + event.message + '). Please reload the page.');
  });
  start();
})();
