// The web build played in headless Chromium: the page loads and draws the menu, Enter
// starts a run, held keys move the mage, the run's save outlives a reload (the menu then
// offers Continue), a lost focus pauses the run, and on a touch screen a finger drag
// moves the mage. Prints the load time, the frame rates and the file sizes. A failing
// step leaves a screenshot in WEB_TEST_SHOTS.
//
//   WEB_PAGE_DIR     the folder with game.html, .js, .wasm and .data
//   WEB_TEST_PORT    the port served on 127.0.0.1 (8700)
//   WEB_TEST_SHOTS   where screenshots go (the system's temporary folder)
//   CHROMIUM         the browser (/usr/bin/chromium); playwright-core through NODE_PATH
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');

const pageDir = process.env.WEB_PAGE_DIR || path.join(__dirname, '../../build-web/bin');
const port = Number(process.env.WEB_TEST_PORT || 8700);
const shots = process.env.WEB_TEST_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'web-test-'));
const url = `http://127.0.0.1:${port}/game.html`;
fs.mkdirSync(shots, { recursive: true });

// ---- The page's server and the browser ----

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

function serve() {
  const server = http.createServer((request, response) => {
    const file = path.join(pageDir, path.basename(new URL(request.url, url).pathname));
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // WebGL in software; nothing reaches out to the network.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--no-default-browser-check', '--disable-domain-reliability',
           '--autoplay-policy=no-user-gesture-required'],
  });
}

// ---- Pixels ----

// The page's picture as { width, height, rgb } from a PNG screenshot.
async function picture(page) {
  const png = await page.screenshot();
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const channels = png[25] === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('ascii', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += length + 12;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  const line = Buffer.alloc(stride);
  const previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const source = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (source[i] + predicted) & 255;
    }
    for (let x = 0; x < width; x++) line.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    line.copy(previous);
  }
  return { width, height, rgb };
}

function distinctColours(shot) {
  const seen = new Set();
  for (let i = 0; i < shot.rgb.length; i += 3 * 7) seen.add(shot.rgb.readUIntBE(i, 3));
  return seen.size;
}

// The share of pixels that differ clearly between two pictures of one size.
function changedShare(a, b) {
  let changed = 0;
  for (let i = 0; i < a.rgb.length; i += 3) {
    const d = Math.abs(a.rgb[i] - b.rgb[i]) + Math.abs(a.rgb[i + 1] - b.rgb[i + 1]) + Math.abs(a.rgb[i + 2] - b.rgb[i + 2]);
    if (d > 48) changed++;
  }
  return changed / (a.rgb.length / 3);
}

function brightness(shot) {
  let sum = 0;
  for (let i = 0; i < shot.rgb.length; i++) sum += shot.rgb[i];
  return sum / shot.rgb.length;
}

// The share of the top left corner (an eighth of the picture each way) in the health
// bar's red: the HUD of a run.
function healthBarShare(shot) {
  const [w, h] = [Math.round(shot.width / 8), Math.round(shot.height / 8)];
  let red = 0;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = (y * shot.width + x) * 3;
      if (shot.rgb[i] > 150 && shot.rgb[i + 1] < 90 && shot.rgb[i + 2] < 90) red++;
    }
  }
  return red / (w * h);
}

// The menu's buttons, counted as bands of the buttons' purple down the column a little
// left of the middle (inside every button, left of its text).
function menuButtons(shot) {
  const x = Math.round(shot.width * 0.4);
  let bands = 0, run = 0;
  for (let y = 0; y < shot.height; y++) {
    const i = (y * shot.width + x) * 3;
    const [r, g, b] = [shot.rgb[i], shot.rgb[i + 1], shot.rgb[i + 2]];
    const purple = b > g + 25 && r > g + 10 && b > 80 && g < 110;
    run = purple ? run + 1 : 0;
    if (run === Math.max(4, Math.round(shot.height / 60))) bands++;
  }
  return bands;
}

// ---- The page ----

async function open(context) {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  return page;
}

// Loads the page until the game runs; the milliseconds from navigation to its first frame.
async function load(page) {
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('status').classList.contains('hidden'),
                             null, { timeout: 30000 });
  // main() starts once the status hides; its first frame is the next one the page paints.
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
    requestAnimationFrame(() => resolve(performance.now())))));
}

function framesPerSecond(page, seconds) {
  return page.evaluate((ms) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => {
      frames++;
      const spent = performance.now() - start;
      if (spent < ms) requestAnimationFrame(count);
      else resolve(frames / (spent / 1000));
    };
    requestAnimationFrame(count);
  }), seconds * 1000);
}

// The files the browser keeps for the game (IndexedDB, as the page's IDBFS stores them).
function keptFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/userfs');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const keys = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String));
      keys.onerror = () => reject(keys.error);
    };
  }));
}

async function waitFor(check, what, timeout = 10000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  assert.fail(`timed out waiting for ${what}`);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs a step; on failure its page's picture is kept.
async function step(page, name, body) {
  try {
    return await body();
  } catch (error) {
    const file = path.join(shots, `failed_${name}.png`);
    await page.screenshot({ path: file }).catch(() => {});
    error.message += ` (screenshot: ${file})`;
    throw error;
  }
}

async function keep(page, name) {
  const file = path.join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

// From the menu into a run by keys: Enter opens the new game screen, whose focus starts
// on the difficulty; Up reaches the slot above it, Enter picks that slot (the focus goes
// to Start) and Enter starts.
async function startRun(page) {
  for (const key of ['Enter', 'ArrowUp', 'Enter', 'Enter']) {
    await page.keyboard.down(key);
    await pause(100);
    await page.keyboard.up(key);
    await pause(400);
  }
  // The start effect plays before the mage can move.
  await pause(2500);
}

// ---- The tests ----

let server;
let browser;
test.before(async () => {
  server = await serve();
  browser = await launch();
});
test.after(async () => {
  await browser?.close();
  server?.close();
});

test('sizes of the page files', () => {
  for (const name of ['game.html', 'game.js', 'game.wasm', 'game.data']) {
    const bytes = fs.readFileSync(path.join(pageDir, name));
    const kb = (n) => (n / 1024).toFixed(0);
    console.log(`size ${name}: ${kb(bytes.length)} KB raw, ${kb(zlib.gzipSync(bytes, { level: 9 }).length)} KB gzipped`);
  }
});

test('keyboard: menu, a run, moving, the save kept over a reload, pause on focus loss', async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  const page = await open(context);

  const firstFrame = await step(page, 'load', () => load(page));
  console.log(`first menu frame: ${firstFrame.toFixed(0)} ms after navigation`);
  const menu = await step(page, 'menu', async () => {
    await pause(500);
    const shot = await picture(page);
    assert.ok(distinctColours(shot) > 30, 'the menu is drawn, not a blank canvas');
    assert.ok(menuButtons(shot) >= 3, 'the menu shows its buttons');
    return shot;
  });
  await keep(page, 'landscape_menu');
  console.log(`menu: ${(await framesPerSecond(page, 3)).toFixed(1)} frames a second`);
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'canvas', 'keys go to the game');

  await step(page, 'run', async () => {
    await startRun(page);
    assert.strictEqual(healthBarShare(menu), 0, 'no health bar on the menu');
    assert.ok(healthBarShare(await picture(page)) > 0.05, 'the run\'s HUD shows the health bar');
    await waitFor(async () => (await keptFiles(page)).some((f) => f.endsWith('/persistent.data')),
                  'the save in the browser\'s storage');
  });
  await keep(page, 'landscape_run');

  await step(page, 'move', async () => {
    const still = await picture(page);
    await page.keyboard.down('ArrowLeft');
    await pause(1500);
    await page.keyboard.up('ArrowLeft');
    const moved = await picture(page);
    await keep(page, 'landscape_moved');
    // The camera follows the mage: the map slides under it and stops at its edge,
    // where the mage walks off the middle.
    assert.ok(changedShare(still, moved) > 0.1, 'holding a key moved the mage');
  });
  console.log(`run: ${(await framesPerSecond(page, 3)).toFixed(1)} frames a second`);

  await step(page, 'focus', async () => {
    const playing = await picture(page);
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    await pause(500);
    const paused = await picture(page);
    await keep(page, 'landscape_paused');
    assert.ok(brightness(paused) < brightness(playing) * 0.85, 'the pause screen dims the run');
  });

  await step(page, 'reload', async () => {
    await load(page);
    await pause(500);
    assert.strictEqual(menuButtons(await picture(page)), menuButtons(menu) + 1,
                       'Continue is offered after a reload');
  });
  await keep(page, 'landscape_menu_continue');
  await context.close();
});

test('touch, portrait: a finger drag moves the mage', async () => {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true });
  const page = await open(context);
  await step(page, 'touch_load', () => load(page));
  await pause(500);
  await keep(page, 'portrait_menu');
  await step(page, 'touch_run', () => startRun(page));

  await step(page, 'touch_drag', async () => {
    const still = await picture(page);
    const cdp = await context.newCDPSession(page);
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
    const [x, y] = [180, 420];
    await touch('touchStart', x, y);
    for (let i = 1; i <= 10; i++) {
      await touch('touchMove', x - 8 * i, y - 4 * i);
      await pause(50);
    }
    await pause(1200);
    await keep(page, 'touch_dragging');
    await touch('touchEnd');
    const moved = await picture(page);
    assert.ok(changedShare(still, moved) > 0.1, 'the drag moved the mage');
  });
  await keep(page, 'touch_after_drag');
  await context.close();
});
