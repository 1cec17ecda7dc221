// Drives the web build (build/web) in a real browser: Debian's Chromium through playwright-core.
// Serves the folder on a loopback port, then checks, each as its own case:
//   automation   the desktop's automation script runs in the page and traces the same story
//   touch        logo, home, an album opened by a touch tap, a track dragged by touch events,
//                audio running (the audio clock advances, a first sound start is traced)
//   reload       the saved game survives a reload of the page
// Screenshots go to docs/screenshots/web_*.png; the figures (download size, start time, frame
// cost) to build/web-test/figures.json and the output.
import { chromium } from 'playwright-core';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const webDir = process.env.LT_WEB_DIR || path.join(root, 'build', 'web');
const shotDir = path.join(root, 'docs', 'screenshots');
const workDir = path.join(root, 'build', 'web-test');
fs.mkdirSync(workDir, { recursive: true });
fs.mkdirSync(shotDir, { recursive: true });

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.jsonl': 'text/plain',
};

function serve(dir) {
  const base = path.resolve(dir);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const file = path.resolve(base, '.' + decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end('not found');
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
  if (process.env.LT_CHROMIUM) return process.env.LT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const r = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (r.status === 0 && r.stdout.trim()) return r.stdout.trim();
  }
  throw new Error('no Chromium on PATH (install Debian\'s chromium, or set LT_CHROMIUM)');
}

const testStarted = Date.now();
const results = [];
async function check(name, fn) {
  const started = Date.now();
  try {
    await fn();
    results.push({ name, ok: true });
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${e.stack || e}`);
  }
}

function assert(condition, message) {
  if (!condition) throw new Error(message);
}

async function until(page, what, fn, timeoutMs = 120000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await page.evaluate(fn);
    if (value) return value;
    const error = await page.evaluate(() => window.ltPage && window.ltPage.error);
    if (error) throw new Error(`${what}: the page failed: ${error}`);
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}

const traceHas = (ev, field, value) => (page) =>
  until(page, `${ev}${field ? ` ${field}=${value}` : ''}`, `window.ltPage && window.ltPage.trace.some(
    (l) => l.ev === ${JSON.stringify(ev)} ${field ? `&& l[${JSON.stringify(field)}] === ${JSON.stringify(value)}` : ''})`);

// Where an object of the game is on the page (CSS pixels), from the game itself.
async function locate(page, objectPath, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const answer = await page.evaluate((p) => Module.ccall('lt_web_locate', 'string', ['string'], [p]), objectPath);
    if (!answer.startsWith('error')) {
      const [x, y] = answer.split(' ').map(Number);
      const box = await page.locator('#canvas').boundingBox();
      return { x: box.x + x, y: box.y + y };
    }
    if (Date.now() > end) throw new Error(`cannot find ${objectPath}: ${answer}`);
    await page.waitForTimeout(100);
  }
}

async function shot(page, name) {
  const file = path.join(shotDir, `web_${name}.png`);
  await page.screenshot({ path: file, scale: 'css' });  // small files: CSS pixels, not device pixels
  return file;
}

// Events the automation story must contain, in this order, on the desktop and in the page.
const STORY = [
  ['scene_loaded', 'scene', 'Logo'], ['scene_loaded', 'scene', 'Main'],
  ['panel_open', 'panel', 'PlayScreen'], ['set_track', null, null], ['sound_start', null, null],
];
function storyOf(trace) {
  const found = [];
  let from = 0;
  for (const [ev, field, value] of STORY) {
    const i = trace.findIndex((l, k) => k >= from && l.ev === ev && (!field || l[field] === value));
    if (i < 0) break;
    found.push(field ? `${ev}:${value}` : ev);
    from = i + 1;
  }
  return found;
}

const chromiumPath = findChromium();
const server = await serve(webDir);
const origin = `http://127.0.0.1:${server.address().port}`;
const remote = ['arg=--remote-config', `arg=${encodeURIComponent(origin + '/scripts/remote.json')}`].join('&');
const launchArgs = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-renderer-backgrounding', '--disable-background-timer-throttling'];
if (process.getuid?.() === 0) launchArgs.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: launchArgs });
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const figures = { chromium: chromiumPath };
const consoleLines = [];

async function openPage(context, query) {
  const page = await context.newPage();
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('pageerror ' + e.message));
  await page.goto(`${origin}/?${query}`);
  return page;
}

try {
  await check('automation: the desktop script runs in the page and tells the same story', async () => {
    const context = await browser.newContext(phone);
    const page = await openPage(context, `script=scripts/web_tour.jsonl&${remote}`);
    await until(page, 'the script to end', 'window.ltPage && window.ltPage.exitCode !== null', 240000);
    const { exitCode, trace } = await page.evaluate(() => ({ exitCode: ltPage.exitCode, trace: ltPage.trace }));
    fs.writeFileSync(path.join(workDir, 'tour_trace.jsonl'), trace.map((l) => JSON.stringify(l)).join('\n') + '\n');
    assert(exitCode === 0, `the script ended with exit code ${exitCode}`);
    const story = storyOf(trace);
    assert(story.length === STORY.length, `the page traced only ${JSON.stringify(story)}`);
    // The same script on the desktop build, where one is built (./test builds it first).
    const desktop = ['build/test/looptroupe', 'build/release/looptroupe'].map((p) => path.join(root, p)).find((p) => fs.existsSync(p));
    if (!desktop) {
      console.log('     (no desktop build to compare with; the page alone was checked)');
    } else {
      const data = fs.mkdtempSync(path.join(workDir, 'desktop-'));
      const traceFile = path.join(data, 'trace.jsonl');
      fs.copyFileSync(path.join(webDir, 'scripts', 'remote.json'), path.join(data, 'remote.json'));
      const run = spawnSync(desktop, ['--headless', '--data-dir', path.join(data, 'd'), '--script',
        path.join(webDir, 'scripts', 'web_tour.jsonl'), '--trace', traceFile, '--remote-config', path.join(data, 'remote.json')],
      { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy', ASAN_OPTIONS: 'detect_leaks=0' }, timeout: 300000 });
      assert(run.status === 0, `the desktop run of the same script failed (${run.status}): ${run.stderr}`);
      const desktopTrace = fs.readFileSync(traceFile, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
      assert(JSON.stringify(storyOf(desktopTrace)) === JSON.stringify(story),
        `desktop story ${JSON.stringify(storyOf(desktopTrace))} differs from the page's ${JSON.stringify(story)}`);
    }
    await context.close();
  });

  const context = await browser.newContext(phone);
  let page;
  await check('touch: logo, home, an album opened by a touch tap, a track dragged by touch, audio running', async () => {
    const started = Date.now();
    page = await openPage(context, `script=scripts/web_touch_session.jsonl&${remote}`);
    await shot(page, 'loading');
    await traceHas('scene_loaded', 'scene', 'Logo')(page);
    await page.waitForTimeout(300);
    await shot(page, 'logo');
    await traceHas('scene_loaded', 'scene', 'Main')(page);
    figures.homeSeconds = await page.evaluate(() => ltPage.homeSeconds);
    figures.firstSceneSeconds = await page.evaluate(() => ltPage.firstSceneSeconds);
    figures.homeSecondsWall = (Date.now() - started) / 1000;
    figures.downloadSeconds = await page.evaluate(() => ltPage.downloadSeconds);
    await locate(page, '**/AlbumCard[1]/**/PlayButton');
    // The app-open ad closes by itself (the script's ad settings); the home screen is shot after.
    await until(page, 'the app-open ad to close', `ltPage.trace.some((l) => l.ev === 'ad' && l.step === 'closed')`, 15000).catch(() => {});
    await page.waitForTimeout(1200);
    await shot(page, 'home');
    // A real tap of the touch screen (touchstart/touchend on the canvas).
    const again = await locate(page, '**/AlbumCard[1]/**/PlayButton');
    await page.touchscreen.tap(again.x, again.y);
    await traceHas('panel_open', 'panel', 'PlayScreen')(page);
    const from = await locate(page, '**/PlayScreen/**/TrackButton[0]/DragItem');
    const to = await locate(page, '**/Performer[0]');
    await page.waitForTimeout(800);
    await shot(page, 'album');
    // A drag by touch events: start, moves over a third of a second, end.
    const cdp = await context.newCDPSession(page);
    const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
    for (let i = 1; i <= 12; i++) {
      const t = i / 12;
      await page.waitForTimeout(30);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
        touchPoints: point({ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }) });
    }
    await page.waitForTimeout(60);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await traceHas('set_track', 'performer', 0)(page);
    await traceHas('sound_start')(page);
    await page.waitForTimeout(1200);
    await shot(page, 'drag');
    // Audio: the context runs (started by the tap) and the mixer's clock advances.
    const a = await page.evaluate(() => ({ clock: Module._lt_web_audio_clock(), state: Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state }));
    await page.waitForTimeout(1000);
    const b = await page.evaluate(() => ({ clock: Module._lt_web_audio_clock(), latency: Module.ltOutputLatency(), sound: ltPage.firstSound }));
    assert(a.state === 'running', `the audio context is ${a.state}`);
    assert(b.clock - a.clock > 24000, `the audio clock advanced only ${b.clock - a.clock} frames in a second`);
    assert(b.sound && Number.isInteger(b.sound.sample), 'no first sound start with its sample');
    figures.firstSound = b.sound;
    figures.outputLatencySeconds = b.latency;
    // Frame cost over the last 120 frames, measured by the page around the game's frame.
    await page.waitForTimeout(2500);
    figures.frameMs = await page.evaluate(() => ({ mean: Module._lt_web_frame_stats(0), max: Module._lt_web_frame_stats(1), frames: Module._lt_web_frame_stats(2) }));
  });

  await check('back: the browser\'s back gesture is the back key (it opens the settings in free play)', async () => {
    assert(page, 'no page from the touch case');
    const opened = await page.evaluate(() => ltPage.trace.filter((l) => l.ev === 'panel_open').length);
    await page.goBack();
    await until(page, 'a panel opened by the back key', `ltPage.trace.filter((l) => l.ev === 'panel_open').length > ${opened}`, 10000);
    const panel = await page.evaluate(() => ltPage.trace.filter((l) => l.ev === 'panel_open').pop().panel);
    assert(page.url().includes('script='), 'the back gesture left the page');
    figures.backOpened = panel;
  });

  await check('portrait: a phone held upright is asked to turn', async () => {
    assert(page, 'no page from the touch case');
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(300);
    const shown = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
    await shot(page, 'portrait');
    await page.setViewportSize(phone.viewport);
    await page.waitForTimeout(300);
    const hidden = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
    assert(shown === 'flex' && hidden === 'none', `the prompt was ${shown} upright and ${hidden} in landscape`);
  });

  await check('reload: the saved game survives a reload of the page', async () => {
    assert(page, 'no page from the touch case');
    // The player switches away (as to another app): the page pauses the game, which saves,
    // and the save goes on to IndexedDB. Headless Chromium keeps its tabs visible whatever is
    // asked, so the page is told it is hidden the way the browser would tell it.
    const savesBefore = await page.evaluate(() => ltPage.trace.filter((l) => l.ev === 'save').length);
    const persistedBefore = await page.evaluate(() => ltPage.persisted);
    const setVisibility = (state) => page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    await until(page, 'a save on leaving', `ltPage.trace.filter((l) => l.ev === 'save').length > ${savesBefore}`, 10000);
    await until(page, 'its IndexedDB sync', `ltPage.persisted > ${persistedBefore} && !ltPage.persistError`, 10000);
    await setVisibility('visible');
    await page.goto(`${origin}/?script=scripts/web_saved.jsonl&${remote}`);
    await until(page, 'the dump after the reload', `(() => { try { return FS.stat('/saved_dump.json') && true; } catch (e) { return false; } })()`);
    const dump = JSON.parse(await page.evaluate(() => FS.readFile('/saved_dump.json', { encoding: 'utf8' })));
    const user = dump.saved && dump.saved.user;
    assert(user, 'the dump has no saved game');
    assert(user.isFirstTimeOpen === false, 'after the reload the game thinks it is opened for the first time');
    // A fresh profile starts from the defaults: the same dump there tells the two apart.
    // A fresh profile starts from the defaults: the same dump there tells the two apart.
    const fresh = await browser.newContext(phone);
    const first = await openPage(fresh, `script=scripts/web_saved.jsonl&${remote}`);
    await until(first, 'the fresh dump', `(() => { try { return FS.stat('/saved_dump.json') && true; } catch (e) { return false; } })()`);
    const freshDump = JSON.parse(await first.evaluate(() => FS.readFile('/saved_dump.json', { encoding: 'utf8' })));
    await fresh.close();
    fs.writeFileSync(path.join(workDir, 'saved_dumps.json'), JSON.stringify({ reloaded: dump.saved, fresh: freshDump.saved }, null, 1));
    // Opening an album is what the earlier page did; a fresh profile has not.
    assert(freshDump.saved.user.isFirstTimeOpen === true, 'a fresh profile already had an album opened');
  });
} finally {
  await browser.close();
  server.close();
  const sizes = ['looptroupe.wasm', 'looptroupe.js', 'content.data', 'content.js', 'index.html', 'page.js']
    .map((f) => path.join(webDir, f)).filter((f) => fs.existsSync(f)).map((f) => fs.statSync(f).size);
  figures.downloadBytes = sizes.reduce((a, b) => a + b, 0);
  fs.writeFileSync(path.join(workDir, 'figures.json'), JSON.stringify(figures, null, 1));
  fs.writeFileSync(path.join(workDir, 'console.log'), consoleLines.join('\n') + '\n');
  console.log('figures ' + JSON.stringify(figures));
  const build = process.env.LT_WEB_BUILD_SECONDS;
  console.log(`web: ${build !== undefined ? `build ${build} s, ` : ''}browser test ${Math.round((Date.now() - testStarted) / 1000)} s`);
  const failed = results.filter((r) => !r.ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}
