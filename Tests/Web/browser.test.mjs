// The web build played in Debian's headless Chromium: it boots to the pre-game screen cleanly,
// its autopilot prints the desktop's lines for the same seed, a touch starts a race and a held
// touch drifts it off the road, the race fills the screen in portrait and landscape, a reload
// keeps the level and the unlock bar, a damaged save is kept aside, and with the server gone a
// reload still starts from the service worker.
//   TARVIO_WEB_BUILD (build-web), TARVIO_DESKTOP (build/App/tarvio-drift), TARVIO_WEB_SHOTS
//   (folder for the screenshots; none kept when unset), TARVIO_WEB_SEED (7)
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import {
  bootToPreGame, currentState, launch, openTab, overwriteStoredFile, startRace, storedFiles, touch, waitFor,
} from "./browser.mjs";
import { decodePng, pixelStats } from "./png.mjs";
import { StaticServer } from "./server.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const webBuild = process.env.TARVIO_WEB_BUILD || join(repo, "build-web");
const desktop = process.env.TARVIO_DESKTOP || join(repo, "build/App/tarvio-drift");
const shots = process.env.TARVIO_WEB_SHOTS || "";
const seed = process.env.TARVIO_WEB_SEED || "7";
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

let server;
before(async () => {
  for (const file of ["index.html", "sw.js", "tarvio-drift.wasm"])
    assert.ok(existsSync(join(webBuild, file)), `${join(webBuild, file)} is missing: not a web build with its page`);
  server = await new StaticServer(webBuild).start();
});
after(async () => {
  await server.stop();
});

const errorsOf = (messages) => messages.filter(([type]) => type === "error").map(([, text]) => text);
const autoplayLines = (messages) => messages.map(([, text]) => text).filter((t) => t.startsWith("autoplay: level"));

async function screenshot(page, name) {
  const png = Buffer.from(await page.screenshot({ type: "png" }));
  if (shots) {
    mkdirSync(shots, { recursive: true });
    writeFileSync(join(shots, `${name}.png`), png);
  }
  return pixelStats(decodePng(png));
}

// The desktop's autopilot over `levels` from the save in `dataDir`.
function desktopLines(dataDir, levels) {
  const run = spawnSync(desktop, ["--headless", "--autoplay-levels", String(levels), "--seed", seed, "--data-dir", dataDir],
                        { encoding: "utf8", timeout: 120000 });
  assert.equal(run.status, 0, `${desktop} failed: ${run.stderr}`);
  return run.stdout.split("\n").filter((line) => line.startsWith("autoplay: level"));
}

async function browserLines(page, messages, query, count) {
  const before = autoplayLines(messages).length;
  await page.goto(`${server.url}${query}`, { waitUntil: "load" });
  for (const start = Date.now(); autoplayLines(messages).length < before + count;) {
    if (Date.now() - start > 300000) throw new Error(`timed out waiting for ${count} autopilot lines`);
    const failed = await page.evaluate(() => window.tarvioPage && window.tarvioPage.failed);
    if (failed) throw new Error(`the page failed: ${failed}`);
    await sleep(250);
  }
  const lines = autoplayLines(messages).slice(before);
  // The save syncs to IndexedDB after the race's last write; give it a moment before the next load.
  await sleep(1500);
  return lines;
}

test("boots to the pre-game screen with no console error, and offline from the service worker", async () => {
  const { browser, close } = await launch();
  try {
    // A phone's screen: twice as many pixels as CSS pixels.
    const { page, messages } = await openTab(browser, { width: 540, height: 960, deviceScaleFactor: 2, mobile: true });
    const ms = await bootToPreGame(page, server.url);
    assert.deepEqual(errorsOf(messages), []);
    assert.equal(await currentState(page), "PreGame");
    // The canvas at the device's pixels, and none of the browser's own gestures on it.
    const surface = await page.evaluate(() => {
      const canvas = document.getElementById("game");
      const style = getComputedStyle(canvas);
      const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
      canvas.dispatchEvent(menu);
      return {
        size: [canvas.width, canvas.height],
        touchAction: style.touchAction,
        userSelect: style.userSelect,
        overscroll: getComputedStyle(document.body).overscrollBehaviorY,
        menuBlocked: menu.defaultPrevented,
        scrollable: document.scrollingElement.scrollHeight > innerHeight,
      };
    });
    assert.deepEqual(surface, { size: [1080, 1920], touchAction: "none", userSelect: "none", overscroll: "none",
                                menuBlocked: true, scrollable: false });
    const stats = await screenshot(page, "test-pregame-540x960");
    assert.ok(stats.colours > 60, `the pre-game screen has ${stats.colours} colours`);
    console.log(`pre-game after ${Math.round(ms)} ms`);

    // Every file of the build in the service worker's cache, then no server: a reload still plays.
    await waitFor(page, async () => {
      const registration = await navigator.serviceWorker.ready;
      if (!registration.active || !navigator.serviceWorker.controller) return false;
      const names = await caches.keys();
      const cache = names.find((n) => n.startsWith("tarvio-drift-"));
      return cache && (await (await caches.open(cache)).keys()).length >= 9;
    }, { timeout: 60000, what: "the service worker's cache" });
    await server.stop();
    try {
      messages.length = 0;
      await bootToPreGame(page, server.url);
      assert.deepEqual(errorsOf(messages), []);
      messages.length = 0;
      await bootToPreGame(page, `${server.url}?seed=3`);
      assert.deepEqual(errorsOf(messages), []);
    } finally {
      await server.start();
    }
  } finally {
    await close();
  }
});

test("the autopilot prints the desktop's lines, a reload keeps the level and the unlock bar, a damaged save is kept aside", async () => {
  const data = mkdtempSync(join(tmpdir(), "tarvio-desktop-"));
  const { browser, close } = await launch();
  try {
    const { page, messages } = await openTab(browser, { width: 540, height: 960 });
    // Two levels from a new save, then one more from what they saved, on both targets.
    const expectedFirst = desktopLines(data, 2);
    assert.equal(expectedFirst.length, 2);
    assert.deepEqual(await browserLines(page, messages, `?autoplay=2&seed=${seed}`, 2), expectedFirst);
    // The autopilot's run ends on the last win screen, so the next run races that level again,
    // with its best time and the unlock bar's points from the save.
    const expectedNext = desktopLines(data, 1);
    assert.equal(expectedNext.length, 1);
    assert.deepEqual(await browserLines(page, messages, `?autoplay=1&seed=${seed}`, 1), expectedNext);
    assert.deepEqual(errorsOf(messages), []);

    // Damage the stored save from a page of the same origin that does not run the game.
    await page.goto(`${server.url}manifest.webmanifest`);
    const files = await storedFiles(page);
    const saveKey = Object.keys(files).find((key) => key.endsWith("/save.json"));
    assert.ok(saveKey, `no save.json among ${Object.keys(files).join(", ")}`);
    assert.match(files[saveKey], /"CX_|Level/);
    await overwriteStoredFile(page, saveKey, '{"Level": 3, "cut off');
    messages.length = 0;
    await bootToPreGame(page, server.url);
    const errors = errorsOf(messages);
    assert.equal(errors.length, 1, errors.join("\n"));
    assert.match(errors[0], /save\.json.*Moved it aside to '.*save\.json\.corrupt-/);
    // The damaged bytes are kept in storage, beside a save that starts over.
    await startRace(page, 270, 855);
    await sleep(1500);
    await page.goto(`${server.url}manifest.webmanifest`);
    const after = await storedFiles(page);
    const aside = Object.keys(after).filter((key) => /\/save\.json\.corrupt-/.test(key));
    assert.equal(aside.length, 1, Object.keys(after).join(", "));
    assert.equal(after[aside[0]], '{"Level": 3, "cut off');
  } finally {
    await close();
    rmSync(data, { recursive: true, force: true });
  }
});

test("a scripted touch starts a race and a held touch drifts; the race fills portrait and landscape", async () => {
  const { browser, close } = await launch();
  try {
    const { page, messages } = await openTab(browser, { width: 540, height: 960 });
    await bootToPreGame(page, server.url);
    await startRace(page, 270, 855); // TAP TO START
    // The touch let the sound start (the browser holds it until the first touch).
    assert.equal(await page.evaluate(() => window.tarvioPage.module.SDL2.audioContext.state), "running");
    await sleep(1500);
    const portrait = await screenshot(page, "test-race-540x960");
    // The screen follows a rotation to landscape.
    await page.setViewport({ width: 1280, height: 720, hasTouch: true });
    await sleep(800);
    const canvas = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
    assert.deepEqual(canvas, [1280, 720]);
    await touch(page, "touchStart", 640, 360);
    await sleep(700);
    const landscape = await screenshot(page, "test-race-1280x720");
    for (const [name, stats] of [["portrait", portrait], ["landscape", landscape]]) {
      assert.ok(stats.colours > 80, `${name}: ${stats.colours} colours`);
      assert.ok(stats.carShare > 0.004, `${name}: the car covers ${stats.carShare} of the middle`);
    }
    // Held the whole way, the car drifts wider and wider until it flies off the road.
    await waitFor(page, () => window.tarvioPage.states.some(([name]) => name === "GameOver"),
                  { timeout: 90000, what: "the held car to leave the road" });
    await touch(page, "touchEnd", 640, 360);
    assert.deepEqual(errorsOf(messages), []);
  } finally {
    await close();
  }
});
