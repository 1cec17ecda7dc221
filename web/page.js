// The page around the game: loading bar, the saved game on IndexedDB, the automation script and
// its trace, the first-tap duties (sound, full screen) and the browser's back gesture.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const startedAt = performance.now();
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const loading = document.getElementById('loading');

  // What the page reports (read by the browser test, and handy in a console).
  const page = (window.ltPage = {
    trace: [],
    log: [],
    exitCode: null,
    downloadBytes: 0,
    downloadSeconds: null,
    firstSceneSeconds: null,
    homeSeconds: null,
    firstSound: null,
    persisted: 0,
    persistError: null,
    outputLatency: null,
    error: null,
    started: false,
  });

  function showProgress(fraction, text) {
    fill.style.width = Math.max(0, Math.min(100, fraction * 100)).toFixed(1) + '%';
    if (text) status.textContent = text;
  }

  function fail(text) {
    page.error = text;
    loading.style.display = 'flex';
    loading.classList.add('error');
    status.textContent = text;
    console.error('looptroupe: ' + text);
  }

  // Trace lines arrive byte by byte from the game's trace device.
  const traceBytes = [];
  const decoder = new TextDecoder();
  function onTraceByte(byte) {
    if (byte !== 10) {
      traceBytes.push(byte);
      return;
    }
    const text = decoder.decode(new Uint8Array(traceBytes));
    traceBytes.length = 0;
    console.log('trace ' + text);
    let line;
    try {
      line = JSON.parse(text);
    } catch (e) {
      return;
    }
    page.trace.push(line);
    const seconds = (performance.now() - startedAt) / 1000;
    if (line.ev === 'scene_loaded' && page.firstSceneSeconds === null) page.firstSceneSeconds = seconds;
    if (line.ev === 'scene_loaded' && line.scene === 'Main' && page.homeSeconds === null) {
      page.homeSeconds = seconds;
      console.log('looptroupe: home screen after ' + seconds.toFixed(2) + ' s');
    }
    if (line.ev === 'sound_start' && page.firstSound === null) page.firstSound = line;
  }

  // One IndexedDB sync at a time; a commit during a sync gets one more sync after it.
  let syncing = false;
  let syncAgain = false;
  function persistData() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        page.persistError = String(err);
        console.error('looptroupe: the saved game could not be stored in the browser: ' + err);
      } else {
        page.persisted++;
      }
      if (syncAgain) {
        syncAgain = false;
        persistData();
      }
    });
  }

  const args = ['--content', '/content', '--data-dir', '/data', '--trace', '/dev/trace'];
  const script = params.get('script');
  if (script !== null) args.push('--script', '/script.jsonl');
  for (const extra of params.getAll('arg')) args.push(extra);

  window.Module = {
    canvas: document.getElementById('canvas'),
    noInitialRun: true,
    print: function (text) {
      page.log.push(text);
      console.log(text);
    },
    printErr: function (text) {
      page.log.push(text);
      console.warn(text);
    },
    // The packaged content reports "Downloading data... (got/total)".
    setStatus: function (text) {
      const m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m) {
        const got = Number(m[1]);
        const total = Number(m[2]);
        page.downloadBytes = total;
        showProgress(total > 0 ? 0.9 * (got / total) : 0,
          'Loading Loop Troupe… ' + (got / 1048576).toFixed(1) + ' / ' + (total / 1048576).toFixed(1) + ' MB');
        if (got === total && page.downloadSeconds === null)
          page.downloadSeconds = (performance.now() - startedAt) / 1000;
      }
    },
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      FS.createDevice('/dev', 'trace', null, onTraceByte);
      Module.addRunDependency('saved-game');
      FS.syncfs(true, function (err) {
        if (err) console.warn('looptroupe: no saved game could be read from the browser: ' + err);
        Module.removeRunDependency('saved-game');
      });
      if (script !== null) {
        Module.addRunDependency('script');
        fetch(script).then(function (r) {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.text();
        }).then(function (text) {
          FS.writeFile('/script.jsonl', text);
          Module.removeRunDependency('script');
        }).catch(function (e) {
          fail('The script "' + script + '" could not be loaded: ' + e.message);
        });
      }
    }],
    onRuntimeInitialized: function () {
      if (page.error) return;
      showProgress(0.95, 'Starting…');
      setTimeout(function () {
        loading.style.display = 'none';
        try {
          page.started = true;
          Module.callMain(args);
        } catch (e) {
          if (e !== 'unwind' && !(e && e.name === 'ExitStatus')) fail('The game stopped: ' + e);
        }
      }, 0);
    },
    // Called by the engine after every committed save.
    ltPersistData: persistData,
    ltOutputLatency: function () {
      const ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (!ctx) return 0;
      const latency = (ctx.outputLatency || 0) + (ctx.baseLatency || 0);
      page.outputLatency = latency;
      return latency;
    },
    onGameExit: function (code) {
      page.exitCode = code;
      console.log('looptroupe: exit ' + code);
    },
    onAbort: function (what) {
      fail('The game stopped: ' + what);
    },
  };

  // Browsers start sound and full screen only from a user's gesture: the first touch does both.
  let firstGesture = true;
  function onGesture() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
    if (!firstGesture) return;
    firstGesture = false;
    const root = document.documentElement;
    if (params.get('fullscreen') !== '0' && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () { /* a desktop browser or a refused request: play in the page */ });
    }
  }
  for (const type of ['touchend', 'pointerup', 'keydown'])
    window.addEventListener(type, onGesture, { capture: true, passive: true });

  // A page put in the background may never come back (phones close such tabs): the game pauses,
  // which saves, and the save goes on to IndexedDB while the page can still write.
  let hidden = false;
  function onVisibility(nowHidden) {
    if (nowHidden === hidden || !page.started) return;
    hidden = nowHidden;
    Module._lt_web_pause(hidden ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () {
    onVisibility(document.visibilityState === 'hidden');
  });
  window.addEventListener('pagehide', function () { onVisibility(true); });
  window.addEventListener('pageshow', function () { onVisibility(document.visibilityState === 'hidden'); });

  // The browser's back gesture (or button) is the game's back key: one history entry is kept
  // in front of the page and put back after each use.
  history.pushState({ looptroupe: true }, '');
  window.addEventListener('popstate', function () {
    if (Module._lt_web_back) Module._lt_web_back();
    history.pushState({ looptroupe: true }, '');
  });

  showProgress(0.02, 'Loading Loop Troupe…');
})();
