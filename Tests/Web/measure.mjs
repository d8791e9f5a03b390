// Measures the web build in headless Chromium and writes screenshots (not part of the test run):
//   node Tests/Web/measure.mjs [BUILD_WEB_DIR] [SHOTS_DIR]
// - a first visit's transfer, gzip-compressed as a server would send it;
// - start to the first pre-game frame by the page's own clock, median of 5 fresh profiles;
// - race frame intervals at 1280x720 from requestAnimationFrame timestamps (median, p99);
// - screenshots of the pre-game, a race and the win screen at 540x960, 720x720 and 1280x720
//   (a race driven by touches as a player would).
// Run it under `taskset -c 0,1` to see the game on two cores.
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { bootToPreGame, frameIntervals, launch, openTab, quantile, startRace, touch } from "./browser.mjs";
import { StaticServer } from "./server.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const webBuild = resolve(process.argv[2] || join(repo, "build-web"));
const shots = resolve(process.argv[3] || join(repo, "build-web-shots"));
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
mkdirSync(shots, { recursive: true });

const server = await new StaticServer(webBuild, { gzip: true }).start();
const median = (values) => quantile(values, 0.5);

// Transfer and start-up, each from an empty profile.
const boots = [];
let transfer = 0;
for (let run = 0; run < 5; ++run) {
  const { browser, close } = await launch();
  const { page } = await openTab(browser, { width: 540, height: 960 });
  server.sent = [];
  boots.push(await bootToPreGame(page, server.url, 120000));
  await sleep(500); // the service worker's own fetches of the same files do not count
  if (run === 0)
    transfer = server.sent.filter(([path]) => path !== "/sw.js").reduce((sum, [, bytes]) => sum + bytes, 0);
  await close();
}
console.log(`first visit: ${(transfer / 1048576).toFixed(2)} MB gzip (${server.sent.length} requests)`);
console.log(`start to pre-game: median ${median(boots).toFixed(0)} ms of ${boots.map((b) => b.toFixed(0)).join(", ")}`);

// One browser per screen shape: the pre-game, a race, and the win screen (the autopilot plays).
const sizes = [[540, 960], [720, 720], [1280, 720]];
for (const [width, height] of sizes) {
  const { browser, close } = await launch({ width, height });
  const { page } = await openTab(browser, { width, height });
  await bootToPreGame(page, server.url, 120000);
  await sleep(800);
  await page.screenshot({ path: join(shots, `pregame-${width}x${height}.png`) });
  await startRace(page, width / 2, height * 0.89);
  await sleep(1000);
  await touch(page, "touchStart", width / 2, height / 2);
  await sleep(600);
  await page.screenshot({ path: join(shots, `race-${width}x${height}.png`) });
  await touch(page, "touchEnd", width / 2, height / 2);
  if (width === 1280) {
    const intervals = await frameIntervals(page, 5);
    console.log(`race frames at 1280x720: median ${median(intervals).toFixed(2)} ms, p99 ${quantile(intervals, 0.99).toFixed(2)} ms over ${intervals.length} frames`);
  }
  // Level 1 again, driven as a player would: hold a second, let go for 0.4 s (on the desktop this
  // rhythm wins level 1 whether the release lasts 0.2 s or 0.5 s); the win screen shows after.
  const ended = () => page.evaluate(() => {
    const states = window.tarvioPage.states;
    const last = states[states.length - 1][0];
    return last === "Win" || last === "GameOver" ? last : null;
  });
  let end = null;
  for (const release of [400, 300, 500]) {
    await page.reload();
    await bootToPreGame(page, server.url, 120000);
    await sleep(800);
    await startRace(page, width / 2, height * 0.89);
    end = null;
    for (const start = Date.now(); !end && Date.now() - start < 60000; end = await ended()) {
      await touch(page, "touchStart", width / 2, height / 2);
      await sleep(1000);
      await touch(page, "touchEnd", width / 2, height / 2);
      await sleep(release);
    }
    if (end === "Win") break;
  }
  await sleep(2000);
  await page.screenshot({ path: join(shots, `${end === "Win" ? "win" : "gameover"}-${width}x${height}.png`) });
  console.log(`${width}x${height}: the race ended in ${end}`);
  await close();
}
writeFileSync(join(shots, "measure.txt"), `first visit ${transfer} bytes gzip\nboots ${boots.join(" ")}\n`);
await server.stop();
