// The page around the game: sizes the canvas to the screen, keeps the browser's own touch
// gestures off it, shows the game's look with a progress bar while the data loads, starts the
// audio on the first touch, offers full screen, maps the address's parameters to the game's
// command line, prints each of the game's lines to the console, and registers the service worker
// that keeps the game playable offline.
"use strict";

(function () {
  const canvas = document.getElementById("game");
  const loading = document.getElementById("loading");
  const fill = loading.querySelector(".fill");
  const statusText = loading.querySelector(".status");
  const fullscreenButton = document.getElementById("fullscreen");

  // What the page measured, for whoever looks (the browser test reads it).
  const page = (window.tarvioPage = {
    started: performance.now(),
    runtimeReady: null, // the program's main has run
    firstFrame: null, // the first animation frame after that
    states: [], // [name, performance.now()] as the game enters its states
    preGame: null, // the first pre-game frame
    failed: null,
    module: null,
  });

  // ?autoplay=N&seed=S → --autoplay --autoplay-levels N --seed S; ?seed=S alone → --seed S.
  // Anything that is not a plain whole number is ignored rather than passed on.
  function gameArguments(search) {
    const params = new URLSearchParams(search);
    const number = (name) => {
      const value = params.get(name);
      return value !== null && /^[0-9]{1,10}$/.test(value) ? value : null;
    };
    const args = [];
    const autoplay = number("autoplay");
    const seed = number("seed");
    if (autoplay !== null) args.push("--autoplay", "--autoplay-levels", autoplay);
    if (seed !== null) args.push("--seed", seed);
    return args;
  }

  // --- The canvas: the whole screen at the device's pixel ratio, following rotation and resizing.
  // Once the program runs, SDL sizes the canvas itself on each resize event (CSS size × ratio,
  // rounded down as here); the page only sizes it before that and passes the events on.
  function fitCanvas() {
    if (page.runtimeReady !== null) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.floor(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.floor(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
  }
  // The program listens to the window's resize; rotation, a pixel-ratio change (zoom, moving to
  // another monitor) and the on-screen bars coming and going are passed on as one.
  let resizeQueued = false;
  function queueResize() {
    if (resizeQueued) return;
    resizeQueued = true;
    requestAnimationFrame(() => {
      resizeQueued = false;
      fitCanvas();
      window.dispatchEvent(new Event("resize"));
    });
  }
  window.addEventListener("orientationchange", queueResize);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", queueResize);
  if (window.ResizeObserver) new ResizeObserver(queueResize).observe(canvas);
  (function watchPixelRatio() {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener("change", () => {
      queueResize();
      watchPixelRatio();
    }, { once: true });
  })();
  fitCanvas();

  // --- No browser gestures on the game: no scrolling, zoom, selection, long-press menu or
  // pull-to-refresh. CSS does most (touch-action, user-select, overscroll-behavior); these catch
  // what CSS cannot on every browser.
  const stop = (event) => event.preventDefault();
  document.addEventListener("contextmenu", stop);
  document.addEventListener("selectstart", stop);
  document.addEventListener("dragstart", stop);
  document.addEventListener("gesturestart", stop); // Safari's pinch
  document.addEventListener("touchmove", (event) => {
    if (event.cancelable) event.preventDefault();
  }, { passive: false });
  document.addEventListener("dblclick", stop);

  // --- Audio: browsers keep an AudioContext suspended until the player touches the page. The
  // program's audio device made one (SDL keeps it on the module); resume it on each activation
  // until it runs, and hold it while the page is hidden.
  function audioContext() {
    const sdl = page.module && page.module.SDL2;
    return sdl && sdl.audioContext ? sdl.audioContext : null;
  }
  let hidden = document.hidden;
  function resumeAudio() {
    const context = audioContext();
    if (context && !hidden && context.state === "suspended") context.resume().catch(() => {});
  }
  for (const type of ["pointerdown", "pointerup", "touchstart", "touchend", "mousedown", "keydown"])
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  document.addEventListener("visibilitychange", () => {
    hidden = document.hidden;
    const context = audioContext();
    if (!context) return;
    if (hidden && context.state === "running") context.suspend().catch(() => {});
    else if (!hidden) resumeAudio();
  });

  // --- Full screen on request, where the browser allows it and the page is not already an app.
  const root = document.documentElement;
  const requestFullscreen = root.requestFullscreen || root.webkitRequestFullscreen;
  const standalone = matchMedia("(display-mode: standalone), (display-mode: fullscreen)");
  let racing = false; // a finger in the corner during a race is meant for the car
  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }
  function updateFullscreenButton() {
    const enabled = document.fullscreenEnabled || document.webkitFullscreenEnabled;
    fullscreenButton.hidden = !requestFullscreen || !enabled || standalone.matches || !!fullscreenElement() ||
                              racing;
  }
  fullscreenButton.addEventListener("click", () => {
    const request = requestFullscreen.call(root, { navigationUI: "hide" });
    if (request && request.catch) request.catch(() => {});
    canvas.focus();
  });
  document.addEventListener("fullscreenchange", updateFullscreenButton);
  document.addEventListener("webkitfullscreenchange", updateFullscreenButton);
  standalone.addEventListener("change", updateFullscreenButton);

  // --- Loading: the data's download as a bar; Emscripten reports "… (loaded/total)" and the
  // number of things still to load.
  let progress = 0;
  let dependencies = 0;
  function showProgress(fraction, text) {
    progress = Math.max(progress, Math.min(1, fraction));
    fill.style.width = `${(progress * 100).toFixed(1)}%`;
    loading.setAttribute("aria-valuenow", String(Math.round(progress * 100)));
    if (text !== undefined) statusText.textContent = text;
  }
  function setStatus(text) {
    if (page.failed || !text) return;
    const bytes = /\(([0-9.]+)\/([0-9.]+)\)/.exec(text);
    if (bytes && Number(bytes[2]) > 0) {
      const loaded = Number(bytes[1]), total = Number(bytes[2]);
      showProgress(0.05 + 0.9 * (loaded / total),
                   `Loading… ${(loaded / 1048576).toFixed(1)} / ${(total / 1048576).toFixed(1)} MB`);
    } else if (/^Running/.test(text)) {
      showProgress(0.97, "Starting…");
    }
  }
  function monitorRunDependencies(left) {
    dependencies = Math.max(dependencies, left);
    if (dependencies > 0 && left > 0) showProgress(0.02 + 0.03 * (1 - left / dependencies));
    else if (left === 0) showProgress(0.97, "Starting…");
  }
  function fail(message) {
    if (page.failed) return;
    page.failed = message;
    loading.classList.remove("done");
    loading.classList.add("failed");
    showProgress(1, message);
    console.error(`tarvio-drift: ${message}`);
  }
  function hideLoading() {
    if (loading.classList.contains("done")) return;
    loading.classList.add("done");
    setTimeout(() => { loading.hidden = true; }, 400);
  }

  // --- The game's lines: each to one console message, by how the engine log marks it.
  function printErr(line) {
    if (/^error:|tarvio-drift: /.test(line)) console.error(line);
    else if (/^warning:/.test(line)) console.warn(line);
    else console.info(line);
  }

  // The program tells the page the state it enters (pre-game, gameplay, win, ...).
  function onGameState(fullName) {
    const name = fullName.split("/").pop();
    const now = performance.now();
    page.states.push([name, now]);
    racing = name === "Gameplay";
    updateFullscreenButton();
    if (page.states.length === 1 && !page.failed) requestAnimationFrame(hideLoading);
    if (page.preGame === null && name === "PreGame") {
      requestAnimationFrame(() => {
        page.preGame = performance.now();
        console.info(`page: pre-game after ${Math.round(page.preGame)} ms`);
      });
    }
  }

  function start() {
    const probe = document.createElement("canvas");
    if (!probe.getContext("webgl2")) {
      fail("This browser has no WebGL 2, which the game needs.");
      return;
    }
    if (typeof window.createTarvio !== "function") {
      fail("The game could not be loaded.");
      return;
    }
    const module = {
      canvas,
      arguments: gameArguments(location.search),
      print: (line) => console.log(line),
      printErr,
      setStatus,
      monitorRunDependencies,
      locateFile: (path) => path,
      onGameState,
      onAbort: (what) => fail(`The game stopped: ${what}`),
      onRuntimeInitialized() {
        page.runtimeReady = performance.now();
        requestAnimationFrame(() => {
          page.firstFrame = performance.now();
          canvas.focus();
        });
        // The loading screen stays until the game's first state is up (it boots through a few
        // frames of scene loading); a game that never says so still shows after a while.
        setTimeout(() => { if (!page.failed) hideLoading(); }, 10000);
      },
    };
    page.module = module;
    window.createTarvio(module).catch((error) => fail(`The game could not start: ${error}`));
  }

  const script = document.createElement("script");
  script.src = "tarvio-drift.js";
  script.onload = start;
  script.onerror = () => fail("The game could not be loaded. Check the connection and reload.");
  document.body.appendChild(script);
  showProgress(0.01, "Loading…");
  updateFullscreenButton();

  // --- Offline: the service worker keeps every file of the build after the first visit.
  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn(`page: no offline copy: ${error}`));
})();
