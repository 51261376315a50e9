// The Chromium that the browser tests and the web benchmark drive: the one named in CHROMIUM, or the first on the PATH.

import {execFileSync} from 'node:child_process';

export function findChromium() {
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
