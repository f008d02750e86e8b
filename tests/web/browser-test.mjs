// Plays the web build in the machine's Chromium, as a player would: the page loads, mouse
// clicks and touch taps on the Glimbo raise the balance, a reload keeps it, bought cabinets
// open their mini-games, season 2 opens and takes taps, and the news comes from glimbo-services
// on this machine.
//
//   node tests/web/browser-test.mjs BUILD_DIR TOOLS_DIR [SHOTS_DIR]
//
// TOOLS_DIR holds the built glimbo-save and glimbo-services.
//
// GLIMBO_BROWSER_MODULES names the folder holding node_modules/puppeteer-core; CHROMIUM the
// browser (default: chromium on PATH). Where Chromium cannot start, it says so and skips.
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

const [buildDir, toolsDir, shotsDir] = process.argv.slice(2).map((arg) => resolve(arg));
const saveTool = join(toolsDir, 'glimbo-save');
const require = createRequire(join(process.env.GLIMBO_BROWSER_MODULES || '.', 'package.json'));
const puppeteer = require('puppeteer-core');

const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const pageFiles = ['glimbo.html', 'glimbo.js', 'glimbo.wasm', 'glimbo.data'];
let passes = 0;
let failures = 0;
let pageErrors = 0;
const pageLines = [];
// glimbo-services skips post files larger than this; the game refuses answers larger than it.
const servicesFileCap = 1024 * 1024;

function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passes++;
  else failures++;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  return null;
}

function serve(dir) {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://page').pathname.slice(1) || 'glimbo.html';
    if (!pageFiles.includes(name)) {
      response.writeHead(404).end();
      return;
    }
    const body = readFileSync(join(dir, name));
    response.writeHead(200, {
      'Content-Type': kinds[extname(name)] || 'application/octet-stream',
      'Content-Length': body.length,
    });
    response.end(body);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// Chromium's own connections go nowhere on a closed network; as root it needs no sandbox.
function launchArgs(profile) {
  const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--window-size=540,960'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

async function until(page, what, test, seconds = 30, ...args) {
  try {
    await page.waitForFunction(test, { timeout: seconds * 1000, polling: 100 }, ...args);
    return true;
  } catch {
    check(false, `${what} within ${seconds} s`);
    return false;
  }
}

const print = (page, name) => page.evaluate((n) => Module.ccall('glimbo_print', 'string', ['string'], [n]), name);
const where = (page, name) => page.evaluate((n) => Module.ccall('glimbo_where', 'string', ['string'], [n]), name);

// The middle of a named object, in page pixels (the canvas is 1080 x 1920, y up).
async function centreOf(page, name) {
  const rect = await where(page, name);
  if (!rect) return null;
  const [x, y, w, h] = rect.split(' ').map(Number);
  return page.evaluate((cx, cy) => {
    const box = Module.canvas.getBoundingClientRect();
    return { x: box.left + (cx / 1080) * box.width, y: box.top + (1 - cy / 1920) * box.height };
  }, x + w / 2, y + h / 2);
}

async function open(page, url) {
  await page.goto(url);
  return until(page, 'the first frames', () => window.glimboFrames > 30, 60);
}

async function shot(page, name) {
  if (shotsDir) await page.screenshot({ path: join(shotsDir, `web-${name}.png`) });
}

// The game's own save, changed through the save tool: rich, with two cabinets standing.
function richSave(bytes) {
  const dir = mkdtempSync(join(tmpdir(), 'glimbo-web-save-'));
  const file = join(dir, 'save.dat');
  writeFileSync(file, Buffer.from(bytes, 'base64'));
  const save = JSON.parse(execFileSync(saveTool, ['dump', file], { encoding: 'utf8' }));
  save.glimbos = '100000';
  save.displayedWelcome = true;
  for (const item of save.shopItemDatas) {
    if (item.ItemName === 'GlimboJack' || item.ItemName === 'GlimboWheel') {
      Object.assign(item, { ItemLevel: 2, Unlocked: true, ACTime: 325, ACTimer: -1 });
    }
  }
  execFileSync(saveTool, ['write', file], { input: JSON.stringify(save) });
  const written = readFileSync(file).toString('base64');
  rmSync(dir, { recursive: true });
  return written;
}

async function newPage(browser) {
  const page = await browser.newPage();
  page.on('console', (message) => {
    pageLines.push(message.text());
    // The game's info lines are only read; its warnings and the browser's errors are shown.
    if (['error', 'warn'].includes(message.type()) || /^\[(warning|error)\]/.test(message.text()))
      console.log(`page: ${message.text()}`);
  });
  page.on('pageerror', (error) => {
    pageErrors++;
    console.log(`page error: ${error.stack || error.message}`);
  });
  await page.setViewport({ width: 540, height: 960, hasTouch: true });
  return page;
}

// Taps on a new game until the save is stored in the browser; returns the balance then.
async function firstVisit(browser, url) {
  const page = await newPage(browser);
  if (!(await open(page, url))) return null;
  const firstFrame = await page.evaluate(() => window.glimboFirstFrame);
  console.log(`time to first frame: ${Math.round(firstFrame)} ms`);
  await shot(page, 'main-new');

  const before = Number(await print(page, 'glimbosText'));
  const glimbo = await centreOf(page, 'glimbo');
  check(glimbo !== null, 'the Glimbo is on the page');
  if (!glimbo) return null;
  for (let i = 0; i < 3; i++) {
    await page.mouse.click(glimbo.x, glimbo.y);
    await new Promise((done) => setTimeout(done, 120));
  }
  for (let i = 0; i < 2; i++) {
    await page.touchscreen.tap(glimbo.x, glimbo.y);
    await new Promise((done) => setTimeout(done, 120));
  }
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const after = Number(await print(page, 'glimbosText'));
  check(after === before + 5, `three clicks and two touches raise the balance by 5 (${before} -> ${after})`);

  // The save loop saves within 5.5 seconds, and the page stores it.
  await page.evaluate(() => { window.glimboStored = 0; Module.onDataStored = () => window.glimboStored++; });
  await until(page, 'a save stored in the browser', () => window.glimboStored > 0, 15);
  return after;
}

// Season 2 opens from its door on the season-3 screen, and its big Glimbo takes a click and a
// touch; the balance shows at the start of its text. Back on season 3 after a reload.
async function seasonTwo(page, url) {
  const door = await centreOf(page, 'LoadGame:ses2backup');
  check(door !== null, 'the season 2 door is on the season 3 screen');
  if (!door) return true;
  await page.mouse.click(door.x, door.y);
  if (!(await until(page, 'season 2 opens', () =>
    Module.ccall('glimbo_where', 'string', ['string'], ['ClickGlimbo']) !== '', 15))) return true;
  // The news greeting over the scene takes its answer 6.5 s in, as a player gives it.
  await new Promise((done) => setTimeout(done, 7000));
  const ok = await centreOf(page, 'ClaimReward');
  check(ok !== null, "season 2's news greeting can be answered");
  if (ok) await page.mouse.click(ok.x, ok.y);
  await new Promise((done) => setTimeout(done, 500));
  const balance = async () => parseInt(await print(page, 'amountText'), 10);
  const before = await balance();
  const glimbo = await centreOf(page, 'ClickGlimbo');
  await page.mouse.click(glimbo.x, glimbo.y);
  await new Promise((done) => setTimeout(done, 120));
  await page.touchscreen.tap(glimbo.x, glimbo.y);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const after = await balance();
  check(after > before, `a click and a touch on season 2's Glimbo raise its balance (${before} -> ${after})`);
  await new Promise((done) => setTimeout(done, 500));
  await shot(page, 'ses2');
  await page.reload();
  return open(page, url);
}

// The browser was closed and opened again on the same profile.
async function laterVisits(browser, url, services, balance) {
  const page = await newPage(browser);
  if (!(await open(page, url))) return;
  const kept = Number(await print(page, 'glimbosText'));
  check(kept === balance, `closing and opening the browser keeps the balance (${kept})`);
  await page.reload();
  if (!(await open(page, url))) return;
  const reloaded = Number(await print(page, 'glimbosText'));
  check(reloaded === balance, `a reload keeps the balance (${reloaded})`);

  // A rich save laid into the folder before the game reads it; two cabinets stand.
  const saved = await page.evaluate(() => {
    const bytes = FS.readFile('/data/tappolo_SES03.dat');
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  });
  const rich = richSave(saved);
  // The news host too: glimbo-services on this machine, which the page reads across origins.
  const settings = JSON.stringify({ newsHost: services.url });
  await page.evaluateOnNewDocument((bytes, settingsText) => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.arguments = ['--log'];
        module.onDataFolderReady = (fs, dir) => {
          fs.writeFile(`${dir}/tappolo_SES03.dat`, Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)));
          fs.writeFile(`${dir}/settings.json`, settingsText);
        };
      },
    });
  }, rich, settings);
  await page.reload();
  if (!(await open(page, url))) return;
  await until(page, 'the blackjack cabinet', () =>
    Module.ccall('glimbo_where', 'string', ['string'], ['LoadGame:glimbojack']) !== '', 10);
  await shot(page, 'main');
  for (const [game, sign] of [['glimbojack', 'BTN_PlaceBet:true'], ['glimbowheel', 'TurnWheel']]) {
    const door = await centreOf(page, `LoadGame:${game}`);
    if (!door) {
      check(false, `the ${game} cabinet stands in the main scene`);
      continue;
    }
    await page.mouse.click(door.x, door.y);
    const opened = await until(page, `${game} opens`,
      (name) => Module.ccall('glimbo_where', 'string', ['string'], [name]) !== '', 15, sign);
    if (opened) check(true, `a click on its cabinet opens ${game}`);
    await new Promise((done) => setTimeout(done, 1500));
    await shot(page, game);
    await page.reload();
    if (!(await open(page, url))) return;
  }
  if (!(await seasonTwo(page, url))) return;

  await until(page, 'the news alert for a post on glimbo-services', () =>
    Module.ccall('glimbo_where', 'string', ['string'], ['newsAlert']) !== '', 15);
  const news = await centreOf(page, 'OpenNewsUI');
  if (news) await page.mouse.click(news.x, news.y);
  const post = 'Glimbos are ripe!';
  if (await until(page, 'the news post', (text) =>
    Module.ccall('glimbo_print', 'string', ['string'], ['blogShortDescription']) === text, 15, post)) {
    check(true, 'the news panel shows the post fetched from glimbo-services');
  }
  await shot(page, 'news');

  // A newer post too large to take: the largest post file glimbo-services serves, whose
  // answer wraps it in a few bytes more than the game takes. The answer is cut off, and the
  // game goes on without it.
  const post8 = { id: 8, tag: 'tappolo', blog: '' };
  post8.blog = 'x'.repeat(servicesFileCap - JSON.stringify(post8).length);
  services.publish(post8);
  pageLines.length = 0;
  await page.reload();
  if (!(await open(page, url))) return;
  const refused = () => pageLines.some((line) => line.includes('bytes refused'));
  for (let i = 0; i < 100 && !refused(); i++) await new Promise((done) => setTimeout(done, 100));
  check(refused(), 'an answer over the size limit is refused');
  const frames = await page.evaluate(() => window.glimboFrames);
  await new Promise((done) => setTimeout(done, 500));
  check(await page.evaluate((then) => window.glimboFrames > then, frames), 'the game goes on after it');
  check(await where(page, 'newsAlert') === '', 'and the refused post lights no news alert');
}

// glimbo-services serving one news post from a folder of its own, on a free port.
async function startServices() {
  const dir = mkdtempSync(join(tmpdir(), 'glimbo-web-services-'));
  mkdirSync(join(dir, 'news'));
  const publish = (post) => writeFileSync(join(dir, 'news', `${post.id}.json`), JSON.stringify(post));
  publish({ id: 7, title: 'Ripe', tag: 'tappolo', blog: 'Glimbos are ripe!' });
  const port = await new Promise((done) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port: free } = probe.address();
      probe.close(() => done(free));
    });
  });
  const child = spawn(join(toolsDir, 'glimbo-services'), ['--port', String(port), '--data', dir],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((done, fail) => {
    child.stdout.once('data', done);
    child.once('exit', (code) => fail(new Error(`glimbo-services stopped (${code})`)));
  });
  return {
    url: `http://127.0.0.1:${port}`,
    publish,
    stop: () => { child.kill(); rmSync(dir, { recursive: true, force: true }); },
  };
}

// A browser that failed to start may still be writing its profile for a moment.
function forget(folder) {
  try {
    rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  } catch (error) {
    console.log(`browser test: left ${folder} behind (${error.code})`);
  }
}

const chromium = findChromium();
if (!chromium) {
  console.log('browser test: skipped: no Chromium on this machine (install chromium)');
  process.exit(0);
}
const profile = mkdtempSync(join(tmpdir(), 'glimbo-browser-'));
const launch = () =>
  puppeteer.launch({ executablePath: chromium, headless: true, args: launchArgs(profile) });
const server = await serve(buildDir);
const url = `http://127.0.0.1:${server.address().port}/glimbo.html`;
let browser;
try {
  browser = await launch();
} catch (error) {
  console.log(`browser test: skipped: Chromium cannot start here (${String(error.message).split('\n')[0]})`);
  server.close();
  forget(profile);
  process.exit(0);
}
const services = await startServices();
try {
  const gzipped = pageFiles.reduce((sum, name) => sum + gzipSync(readFileSync(join(buildDir, name)), { level: 9 }).length, 0);
  console.log(`page download, gzipped: ${(gzipped / 1e6).toFixed(2)} MB`);
  const balance = await firstVisit(browser, url);
  await browser.close();
  browser = await launch();
  if (balance !== null) await laterVisits(browser, url, services, balance);
} finally {
  await browser.close();
  services.stop();
  server.close();
  forget(profile);
}
check(pageErrors === 0, `the page raised no error (${pageErrors})`);
console.log(`browser: ${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
