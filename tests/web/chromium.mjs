// The browser the web tests and the browser benchmark share: Debian's Chromium drawing WebGL 2 in
// software, driven by playwright-core, with a portrait phone's touch viewport.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';

export const phoneViewport = {
  viewport: { width: 405, height: 720 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
};

// The chromium on PATH, or SWERVESHOT_CHROMIUM; null when there is none.
export function findChromium() {
  if (process.env.SWERVESHOT_CHROMIUM) return process.env.SWERVESHOT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* not on PATH */ }
  }
  return null;
}

export function launchChromium(executablePath) {
  return chromium.launch({
    executablePath,
    args: ['--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Waits until the game page shows level 1's road across the lower screen (past the logo and
// loading screens); false when it does not within `timeoutMs`.
export async function waitForRoad(page, timeoutMs = 60000) {
  for (const until = Date.now() + timeoutMs; Date.now() < until;) {
    await page.waitForTimeout(1000);
    const colour = decodePng(await page.locator('#canvas').screenshot()).at(0.3, 0.75);
    if (colour.b > 0.5 && colour.b > colour.r + 0.2) return true;
  }
  return false;
}
