// The browser benchmark (`./dev bench web`): the game page in the browser test's Chromium (WebGL 2
// in software, 405x720 CSS pixels at pixel ratio 2), playing level 1 with a finger that swerves
// across the road, as the game looks at its busiest: the runner shooting at doors and stacks.
// Measured twice, on the machine as it is and with as many busy processes beside it as the
// machine has cores (a parallel build): the first frame, the frame interval's median and 99th
// percentile, what the page asks WebGL for each frame (draw calls, state changes, vertices) and
// the CPU the browser's GPU process (which rasterises in software) and the page's process spend.
//   node bench/web/browser-bench.mjs [build-web/web] [--seconds N] [--render-scale S] [--out FILE]
// (--render-scale: the page's ?renderScale=, its share of the device's pixels; the page's own
// default unless told)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from '../../app/web/serve.mjs';
import { findChromium, launchChromium, phoneViewport, waitForRoad } from '../../tests/web/chromium.mjs';

function fail(message) {
  console.error(`browser bench: ${message}`);
  process.exit(1);
}

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  if (at < 0) return fallback;
  const value = args.splice(at, 2)[1];
  if (value === undefined) fail(`option '${name}' needs a value`);
  return value;
};
const seconds = Number(option('--seconds', '8'));
if (!(seconds > 0)) fail(`option '--seconds' needs a number of seconds above 0`);
const outPath = option('--out', 'build/bench-web.json');
const renderScale = option('--render-scale', '');
const gameQuery = renderScale ? `?renderScale=${encodeURIComponent(renderScale)}` : '';
const buildFolder = path.resolve(args[0] ?? 'build-web/web');
if (!fs.existsSync(path.join(buildFolder, 'index.html'))) fail(`no web build in ${buildFolder} (./dev web)`);
const chromiumPath = findChromium() ?? fail('no chromium on PATH (set SWERVESHOT_CHROMIUM)');

// Counts, in the page, every WebGL 2 call of each animation frame: draws, the state they change,
// and the vertices they send. A frame's figures are read at the next frame's start.
function countWebGl() {
  const calls = { draws: 0, state: 0, vertices: 0, uploads: 0 };
  const draws = ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced'];
  const uploads = ['bufferData', 'bufferSubData', 'texImage2D', 'texSubImage2D'];
  const proto = WebGL2RenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const original = Object.getOwnPropertyDescriptor(proto, name).value;
    if (typeof original !== 'function' || name.startsWith('get') || name.startsWith('is') ||
        name === 'readPixels' || name === 'getError') continue;
    if (draws.includes(name)) {
      const countArgument = name.startsWith('drawArrays') ? 2 : 1;
      proto[name] = function (...a) {
        ++calls.draws;
        calls.vertices += a[countArgument];
        return original.apply(this, a);
      };
    } else {
      const upload = uploads.includes(name);
      proto[name] = function (...a) {
        ++calls.state;
        if (upload) ++calls.uploads;
        return original.apply(this, a);
      };
    }
  }
  const frames = [];
  let last = null;
  window.swerveshotBench = { frames, measuring: false, firstFrameMs: null };
  const tick = (now) => {
    if (window.swerveshotBench.firstFrameMs === null && (window.Module?.swerveshotFrames ?? 0) > 0) {
      window.swerveshotBench.firstFrameMs = now;
    }
    if (window.swerveshotBench.measuring && last) {
      frames.push({ ms: now - last.now, draws: calls.draws - last.draws,
                    state: calls.state - last.state, vertices: calls.vertices - last.vertices,
                    uploads: calls.uploads - last.uploads });
    }
    last = { now, ...calls };
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// CPU seconds spent so far by each kind of Chromium process below this one (user + system).
function chromiumSeconds() {
  const tick = 100;  // USER_HZ on Linux
  const byParent = new Map();
  const info = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmdline = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      const kind = !cmdline.includes('chrom') ? null
                   : (cmdline.match(/--type=([a-z-]+)/) ?? [null, 'browser'])[1];
      const pid = Number(entry);
      const parent = Number(fields[1]);
      info.set(pid, { kind, seconds: (Number(fields[11]) + Number(fields[12])) / tick });
      if (!byParent.has(parent)) byParent.set(parent, []);
      byParent.get(parent).push(pid);
    } catch { /* gone meanwhile */ }
  }
  const totals = {};
  const visit = (pid) => {
    const p = info.get(pid);
    if (p?.kind) totals[p.kind] = (totals[p.kind] ?? 0) + p.seconds;
    for (const child of byParent.get(pid) ?? []) visit(child);
  };
  visit(process.pid);
  return totals;
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
const median = (values) => percentile([...values].sort((a, b) => a - b), 0.5);

function busyProcesses(count) {
  const children = [];
  for (let i = 0; i < count; ++i) {
    children.push(spawn('sh', ['-c', 'while :; do :; done'], { stdio: 'ignore' }));
  }
  return children;
}

// The floor: a page that only clears a WebGL 2 canvas of the game's size, made as the game makes
// its own, each animation frame.
const floorPage = `<!doctype html><html><head><meta name="viewport"
  content="width=device-width, initial-scale=1"></head><body style="margin:0"><canvas id="canvas"
  style="width:100vw;height:100vh;display:block"></canvas><script>
  const canvas = document.getElementById('canvas');
  canvas.width = Math.round(innerWidth * devicePixelRatio);
  canvas.height = Math.round(innerHeight * devicePixelRatio);
  const gl = canvas.getContext('webgl2', { alpha: false, antialias: true, depth: true });
  var Module = { canvas, swerveshotFrames: 0 };
  requestAnimationFrame(function frame() {
    gl.clearColor(0.2, 0.4, 0.8, 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    ++Module.swerveshotFrames;
    requestAnimationFrame(frame);
  });
</script></body></html>`;

function summarise(frames, wall, canvas) {
  const intervals = frames.map((f) => f.ms).sort((a, b) => a - b);
  return {
    canvas,
    frames: frames.length,
    fps: Number((frames.length / wall).toFixed(1)),
    frameMedianMs: Number(percentile(intervals, 0.5).toFixed(1)),
    frame99thMs: Number(percentile(intervals, 0.99).toFixed(1)),
    drawCallsMedian: median(frames.map((f) => f.draws)),
    drawCallsMax: Math.max(...frames.map((f) => f.draws)),
    stateChangesMedian: median(frames.map((f) => f.state)),
    uploadsMedian: median(frames.map((f) => f.uploads)),
    verticesMedian: median(frames.map((f) => f.vertices)),
  };
}

// Frames of the page at `url` while `play(page)` runs for the measured seconds.
async function measurePage(browser, url, label, play) {
  const context = await browser.newContext(phoneViewport);
  await context.addInitScript(countWebGl);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.swerveshotBench.firstFrameMs !== null, null, { timeout: 60000 });
  const firstFrameMs = await page.evaluate(() => window.swerveshotBench.firstFrameMs);
  const cdp = await context.newCDPSession(page);
  const run = await play(page, cdp, started);
  const cpuBefore = chromiumSeconds();
  const wallBefore = performance.now();
  await page.evaluate(() => { window.swerveshotBench.measuring = true; });
  const levelShownMs = await run();
  await page.evaluate(() => { window.swerveshotBench.measuring = false; });
  const wall = (performance.now() - wallBefore) / 1000;
  const cpuAfter = chromiumSeconds();
  const frames = await page.evaluate(() => window.swerveshotBench.frames);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  await context.close();
  if (errors.length > 0) fail(`${label}: ${errors.join('\n')}`);
  if (frames.length < 10) fail(`${label}: only ${frames.length} frames were measured`);
  const cores = {};
  for (const kind of Object.keys(cpuAfter)) {
    cores[kind] = Number((((cpuAfter[kind] ?? 0) - (cpuBefore[kind] ?? 0)) / wall).toFixed(2));
  }
  return { firstFrameMs: Math.round(firstFrameMs), levelShownMs,
           ...summarise(frames, wall, canvas), cpuCores: cores };
}

// The game: level 1 started by a tap, then a finger that stays down and swerves across the road.
async function playLevel(page, cdp, started) {
  if (!(await waitForRoad(page))) fail('the game page did not reach level 1');
  const shown = Date.now() - started;
  const box = await page.locator('#canvas').boundingBox();
  const finger = (x) => [{ x: box.x + box.width * x, y: box.y + box.height * 0.8, id: 1 }];
  await page.touchscreen.tap(box.x + box.width * 0.5, box.y + box.height * 0.8);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger(0.5) });
  const swerve = async (ms) => {
    for (const until = Date.now() + ms; Date.now() < until;) {
      const phase = (Date.now() - started) / 1000;
      await cdp.send('Input.dispatchTouchEvent',
                     { type: 'touchMove', touchPoints: finger(0.5 + 0.3 * Math.sin(phase * 2.5)) });
      await page.waitForTimeout(50);
    }
  };
  await swerve(1500);  // the first doors and stacks come into view
  return async () => {
    await swerve(seconds * 1000);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    return shown;
  };
}

async function measure(browser, origin, label) {
  const game = await measurePage(browser, `${origin}/${path.basename(buildFolder)}/${gameQuery}`,
                                 label, playLevel);
  const floor = await measurePage(browser, `${origin}/floor`, `${label} floor`, async (page) =>
    () => page.waitForTimeout(seconds * 1000));
  return {
    label, ...game,
    floor: { canvas: floor.canvas, fps: floor.fps, frameMedianMs: floor.frameMedianMs, frame99thMs: floor.frame99thMs,
             cpuCores: floor.cpuCores },
    medianToFloor: Number((game.frameMedianMs / floor.frameMedianMs).toFixed(2)),
  };
}

const server = await serve(path.dirname(buildFolder), 0, {
  '/floor': (request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    response.end(floorPage);
  },
});
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium(chromiumPath);
const results = [];
let busy = [];
try {
  results.push(await measure(browser, origin, 'quiet'));
  busy = busyProcesses(os.cpus().length);
  results.push(await measure(browser, origin, `${busy.length} busy processes`));
} finally {
  for (const child of busy) child.kill();
  await browser.close();
  server.close();
}

const cpu = (cores) => ['gpu-process', 'renderer'].map((k) => `${k} ${cores[k] ?? 0}`).join(', ');
for (const r of results) {
  console.log(`browser bench (${r.label}): canvas ${r.canvas.join('x')}, first frame ${r.firstFrameMs} ms, level 1 shown ` +
              `at ${r.levelShownMs} ms\n` +
              `  game:  ${r.fps} fps, frame median ${r.frameMedianMs} ms, 99th percentile ` +
              `${r.frame99thMs} ms; CPU cores: ${cpu(r.cpuCores)}\n` +
              `  floor: ${r.floor.fps} fps, frame median ${r.floor.frameMedianMs} ms, 99th percentile ` +
              `${r.floor.frame99thMs} ms; CPU cores: ${cpu(r.floor.cpuCores)} (a cleared canvas)\n` +
              `  ratio ${r.medianToFloor}; per frame: ${r.drawCallsMedian} draw calls ` +
              `(most ${r.drawCallsMax}), ${r.stateChangesMedian} state changes, ${r.uploadsMedian} ` +
              `uploads, ${r.verticesMedian} vertices`);
}
fs.mkdirSync(path.dirname(path.resolve(outPath)), { recursive: true });
fs.writeFileSync(outPath, JSON.stringify(results, null, 2) + '\n');
console.log(`browser bench: results in ${outPath}`);
