// Plays the web build in Chromium as a phone would: a portrait, touch-enabled mobile viewport.
// Serves build-web/web on a loopback port, waits for the first frames, holds and drags a finger
// across the canvas, and checks what the game reports in the page's console; then plays level 1 of
// the game to its win and the next level, and replays the page's recording natively (the
// simulator's path is the second argument).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from '../../app/web/serve.mjs';
import { findChromium, launchChromium, phoneViewport, waitForRoad } from './chromium.mjs';
import { decodePng } from './png.mjs';

function fail(message) {
  console.error(`browser test: ${message}`);
  process.exit(1);
}

const chromiumPath = findChromium() ?? fail('no chromium on PATH (set SWERVESHOT_CHROMIUM)');
// The web build's folder holds the game; its sibling fetch-check/ holds the HTTP client's page.
const buildFolder = process.argv[2] ?? 'build-web/web';
const server = await serve(path.dirname(path.resolve(buildFolder)), 0, {
  '/echo': (request, response) => {
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.end(`${request.method} ${request.headers['x-check']} ${body}`);
    });
  },
});
const origin = `http://127.0.0.1:${server.address().port}`;
const gameUrl = `${origin}/${path.basename(path.resolve(buildFolder))}/`;
// Touch, sound and saves are checked on the engine's sample; the game is the page's default.
const url = `${gameUrl}?scene=Sample`;

const browser = await launchChromium(chromiumPath);
let exitCode = 0;
try {
  const context = await browser.newContext(phoneViewport);
  // Record vibrations instead of (or as well as) making them.
  await context.addInitScript(() => {
    window.swerveshotVibrations = [];
    navigator.vibrate = (pattern) => { window.swerveshotVibrations.push(pattern); return true; };
  });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push(`page error: ${error.message}`));

  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => (window.Module?.swerveshotFrames ?? 0) > 0, null, { timeout: 30000 });
  const firstFrameMs = Date.now() - started;

  // Hold a finger on the canvas and drag it sideways for a little over a second of play.
  const box = await page.locator('#canvas').boundingBox();
  const cdp = await context.newCDPSession(page);
  const point = (x) => [{ x: box.x + x, y: box.y + box.height * 0.8, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(40) });
  for (let step = 1; step <= 30; ++step) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(40 + step * 8) });
    await page.waitForTimeout(50);
  }
  await page.waitForFunction(() => window.Module.swerveshotFrames > 0 &&
                             document.visibilityState === 'visible');
  const heldReports = lines.filter((l) => /fingers 1/.test(l)).length;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });

  const [screen, scale] = await page.evaluate(() => [[Module.canvas.width, Module.canvas.height],
                                                      Module.swerveshotRenderScale]);
  if (!(scale >= 0.25 && scale <= 1) || screen[0] !== Math.round(box.width * 2 * scale) ||
      screen[1] !== Math.round(box.height * 2 * scale)) {
    fail(`canvas is ${screen} pixels at render scale ${scale}, expected the page size times the ` +
         'pixel ratio and the render scale');
  }
  // The sample as the phone shows it: sky-blue behind, the violet road across the bottom.
  const picture = decodePng(await page.locator('#canvas').screenshot());
  const sky = picture.at(0.01, 0.01);
  const road = picture.at(0.28, 0.97);
  if (!(sky.b > 0.8 && sky.b > sky.r)) fail(`the sky is ${JSON.stringify(sky)}`);
  if (!(road.b > road.r && road.r > road.g && road.b > 0.5)) fail(`the road is ${JSON.stringify(road)}`);
  // Tap the sample's TAP button (its place on the 1080x1920 layout: centre 760, 1545): the tap
  // count changes on screen, in the console and as a light vibration.
    const buttonColour = picture.at(0.84, 0.805);
  if (!(buttonColour.r > 0.85 && buttonColour.g > 0.45 && buttonColour.b < 0.3)) {
    fail(`no orange button at its place: ${JSON.stringify(buttonColour)}`);
  }
  await page.touchscreen.tap(box.x + box.width * (760 / 1080), box.y + box.height * (1545 / 1920));
  await page.waitForFunction(() => window.swerveshotVibrations.length > 0, null, { timeout: 5000 })
    .catch(() => fail(`the tap did not vibrate:\n${lines.join('\n')}`));
  if (!lines.some((l) => /taps 1$/.test(l))) fail(`the tap was not counted:\n${lines.join('\n')}`);
  const after = decodePng(await page.locator('#canvas').screenshot());
  let changed = 0;
  for (let y = 0.79; y < 0.82; y += 0.004) {
    for (let x = 0.15; x < 0.40; x += 0.004) {
      const a = picture.at(x, y), b = after.at(x, y);
      if (Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b) > 0.3) ++changed;
    }
  }
  if (changed === 0) fail('the label did not change on screen after the tap');
  const vibration = await page.evaluate(() => window.swerveshotVibrations[0]);
  if (lines.some((l) => l.startsWith('page error'))) fail(lines.join('\n'));

  // The sample counts its launches in the preference store: once the store has reached browser
  // storage, a reload must read the count back.
  if (!lines.some((l) => /launch 1$/.test(l))) fail(`no first launch:\n${lines.join('\n')}`);
  await page.waitForFunction(() => (window.Module.swerveshotPersisted ?? 0) > 0);
  lines.length = 0;
  await page.reload();
  await page.waitForFunction(() => (window.Module?.swerveshotFrames ?? 0) > 0, null, { timeout: 30000 });
  if (!lines.some((l) => /launch 2$/.test(l))) fail(`the reload lost the saved count:\n${lines.join('\n')}`);
  if (heldReports === 0) fail(`no report saw the held finger:\n${lines.join('\n')}`);
  // The engine's HTTP client on the browser's fetch: answered by the page's server, not
  // delivered to a closed port, refused (never sent) for plain http outside loopback.
  const fetchPage = await context.newPage();
  fetchPage.on('pageerror', (error) => fail(`fetch page: ${error.message}`));
  await fetchPage.goto(`${origin}/fetch-check/`);
  await fetchPage.waitForFunction(() => (window.Module?.fetchResults?.length ?? 0) >= 3, null,
                                  { timeout: 20000 });
  const fetched = (await fetchPage.evaluate(() => Module.fetchResults)).sort();
  const expected = ['fetch closed: not delivered 0 ', 'fetch echo: answered 200 POST fetch {"ping":1}',
                    'fetch outside: rejected 0 '];
  if (JSON.stringify(fetched) !== JSON.stringify(expected)) {
    fail(`HTTP client outcomes ${JSON.stringify(fetched)}, expected ${JSON.stringify(expected)}`);
  }

  // The page's default is the game: past the logo and loading screens, level 1 waits for its
  // first touch with the road across the lower screen. It is recorded (?record) as it plays.
  const gamePage = await context.newPage();
  const gameErrors = [];
  const gameLines = [];
  gamePage.on('pageerror', (error) => gameErrors.push(error.message));
  gamePage.on('console', (message) => gameLines.push(message.text()));
  await gamePage.goto(`${gameUrl}?record`);
  const reachedRoad = await waitForRoad(gamePage);
  if (gameErrors.length > 0) fail(`game page: ${gameErrors.join('\n')}`);
  if (!reachedRoad) fail('the game page did not reach level 1');

  // A tap starts level 1, the runner reaches the bonus and wins; a tap on the win screen's Next
  // button (its place on the 540x960 layout: 270, 782) loads level 2.
  const gameBox = await gamePage.locator('#canvas').boundingBox();
  const tapAt = (x, y) => gamePage.touchscreen.tap(gameBox.x + gameBox.width * x,
                                                   gameBox.y + gameBox.height * y);
  const logged = (pattern) => gameLines.some((l) => pattern.test(l));
  await tapAt(0.5, 1500 / 1920);
  for (const until = Date.now() + 60000; !logged(/level completed 1/) && Date.now() < until;) {
    await gamePage.waitForTimeout(250);
  }
  if (!logged(/level completed 1/)) fail(`level 1 was not won:\n${gameLines.join('\n')}`);
  for (const until = Date.now() + 20000; !logged(/level started 2/) && Date.now() < until;) {
    await tapAt(0.5, 782 / 960);
    await gamePage.waitForTimeout(1000);
  }
  if (!logged(/level started 2/)) fail(`Next did not load level 2:\n${gameLines.join('\n')}`);

  // The page's Save replay button downloads the run; the native simulator plays it back through
  // the win to level 2.
  const [download] = await Promise.all([gamePage.waitForEvent('download'),
                                        gamePage.click('#replay')]);
  const replayFile = path.join(os.tmpdir(), `swerveshot-web-${process.pid}.replay`);
  await download.saveAs(replayFile);
  const program = process.argv[3];
  let replayed = 'the replay was saved';
  if (program) {
    const summary = execFileSync(program, ['sim', '--replay', replayFile],
                                 { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const result = JSON.parse(summary.trim().split('\n').pop());
    if (result.outcome !== 'win' || result.core.LevelIndex !== 1) {
      fail(`the replay ended elsewhere: ${summary}`);
    }
    replayed = 'its replay reached level 2 again';
  }
  fs.rmSync(replayFile, { force: true });

  console.log(`browser test: first frame after ${firstFrameMs} ms; canvas ${screen.join('x')}; ` +
              `${heldReports} reports with the finger down; the tap changed ${changed} label ` +
              `samples and vibrated ${JSON.stringify(vibration)}; the reload kept the count; the game ` +
              `won level 1 and Next loaded level 2; ${replayed}`);
} catch (error) {
  console.error(error);
  exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(exitCode);
