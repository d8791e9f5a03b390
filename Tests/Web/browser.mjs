// Debian's Chromium, headless with WebGL 2 on SwiftShader, driven by puppeteer-core: launching a
// fresh profile, opening the game and reading what its page reports, touches through the DevTools
// protocol, and what the game keeps in IndexedDB.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  return null;
}

// One browser with its own empty profile (storage and the service worker last as long as it).
export async function launch({ width = 540, height = 960 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "tarvio-chromium-"));
  const args = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding",
    "--autoplay-policy=user-gesture-required",
    `--window-size=${width},${height}`,
  ];
  // Chromium refuses to start as root with its sandbox; a user's run keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    userDataDir: profile,
    args,
    defaultViewport: null,
    protocolTimeout: 300000,
  });
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A tab at a size, collecting every console message as [type, text].
export async function openTab(browser, { width, height, deviceScaleFactor = 1, mobile = false }) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor, isMobile: mobile, hasTouch: true });
  const messages = [];
  page.on("console", (message) => messages.push([message.type(), message.text()]));
  page.on("pageerror", (error) => messages.push(["error", `page error: ${error.message}`]));
  return { page, messages };
}

export async function waitFor(page, predicate, { timeout = 60000, what = "the page", arg } = {}) {
  try {
    await page.waitForFunction(predicate, { timeout, polling: 100 }, arg);
  } catch (error) {
    const state = await page.evaluate(() => {
      const p = window.tarvioPage;
      return p ? JSON.stringify({ failed: p.failed, states: p.states, firstFrame: p.firstFrame }) : "no page state";
    }).catch(() => "unreadable");
    throw new Error(`timed out waiting for ${what} (${state})`);
  }
}

// Opens the game and waits for its first pre-game frame.
export async function bootToPreGame(page, url, timeout = 60000) {
  await page.goto(url, { waitUntil: "load" });
  await waitFor(page, () => window.tarvioPage && (window.tarvioPage.preGame !== null || window.tarvioPage.failed),
                { timeout, what: "the pre-game screen" });
  const failed = await page.evaluate(() => window.tarvioPage.failed);
  if (failed) throw new Error(`the page failed: ${failed}`);
  return page.evaluate(() => window.tarvioPage.preGame);
}

export async function currentState(page) {
  return page.evaluate(() => {
    const states = window.tarvioPage.states;
    return states.length ? states[states.length - 1][0] : "";
  });
}

// Touch through the DevTools protocol, as a phone's finger: down at a point, up again.
// One protocol session a tab: the browser keeps the finger's state per session.
const sessions = new WeakMap();
export async function touch(page, type, x, y) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  await sessions.get(page).send("Input.dispatchTouchEvent", {
    type,
    touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 8, radiusY: 8, force: 1 }],
  });
}

export async function tap(page, x, y) {
  await touch(page, "touchStart", x, y);
  await new Promise((resolve) => setTimeout(resolve, 120));
  await touch(page, "touchEnd", x, y);
}

// The files the game keeps in IndexedDB (Emscripten's IDBFS: one store of path → entry).
export async function storedFiles(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const { name } of await indexedDB.databases()) {
      const db = await new Promise((resolve, reject) => {
        const open = indexedDB.open(name);
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
      for (const storeName of db.objectStoreNames) {
        const entries = await new Promise((resolve, reject) => {
          const all = {};
          const cursor = db.transaction(storeName).objectStore(storeName).openCursor();
          cursor.onsuccess = () => {
            const c = cursor.result;
            if (!c) return resolve(all);
            const value = c.value;
            if (value && value.contents) all[c.key] = new TextDecoder().decode(value.contents);
            c.continue();
          };
          cursor.onerror = () => reject(cursor.error);
        });
        for (const [key, text] of Object.entries(entries)) out[`${name}|${storeName}|${key}`] = text;
      }
      db.close();
    }
    return out;
  });
}

// Overwrites one stored file's contents in place (the key as storedFiles names it).
export async function overwriteStoredFile(page, key, text) {
  await page.evaluate(async (key, text) => {
    const [name, storeName, path] = key.split("|");
    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open(name);
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    await new Promise((resolve, reject) => {
      const store = db.transaction(storeName, "readwrite").objectStore(storeName);
      const get = store.get(path);
      get.onsuccess = () => {
        const entry = get.result;
        entry.contents = new TextEncoder().encode(text);
        entry.timestamp = new Date();
        const put = store.put(entry, path);
        put.onsuccess = resolve;
        put.onerror = () => reject(put.error);
      };
      get.onerror = () => reject(get.error);
    });
    db.close();
  }, key, text);
}

// Race frame intervals from requestAnimationFrame timestamps over `seconds`.
export async function frameIntervals(page, seconds) {
  return page.evaluate((seconds) => new Promise((resolve) => {
    const times = [];
    const step = (t) => {
      times.push(t);
      if (t - times[0] < seconds * 1000) requestAnimationFrame(step);
      else resolve(times.slice(1).map((x, i) => x - times[i]));
    };
    requestAnimationFrame(step);
  }), seconds);
}

export function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

// Taps the pre-game screen's start control until the race begins (the screen takes its taps once
// its show animation is over).
export async function startRace(page, x, y) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    await tap(page, x, y);
    try {
      await page.waitForFunction(() => window.tarvioPage.states.some(([name]) => name === "Gameplay"),
                                 { timeout: 3000, polling: 100 });
      return;
    } catch {}
  }
  await page.screenshot({ path: `${process.env.TARVIO_WEB_SHOTS || "/tmp"}/no-race.png` }).catch(() => {});
  throw new Error(`five taps at ${x},${y} did not start the race`);
}
