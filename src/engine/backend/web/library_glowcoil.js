// The page side of the browser platform (WebPlatform.cpp calls these functions). What the
// page (web/index.html and its script) and the browser tests can count on:
//
// The page
//   - has a <canvas id="canvas"> that its CSS sizes (e.g. the whole window); the game sets
//     the canvas's backing size itself, to its CSS size times devicePixelRatio, every frame;
//   - may have an element #glowcoil-result (the run's end is written into it) and an element
//     #glowcoil-error (errors that stop the game); without them they are made as needed.
//
// URL parameters, read before main runs and turned into the game's command line:
//   ?script=NAME    plays the UI script /scripts/NAME (NAME: letters, digits, '.', '_', '-';
//                   ".gcs" is added when NAME has no extension). The build preloads
//                   tests/scripts into /scripts of the data file.
//   ?script=TEXT    anything else is the script itself (commands one a line, as in a .gcs file);
//                   it is saved as /tmp/page.gcs and played from there.
//   ?clock=ISO-TIME the wall clock's start for the script (--clock).
//   ?video=ANSWER   how the simulated device's videos end: reward, close or nofill (--video).
//   A bad value is the game's own error: it says it on the console and stops.
//
// What the game tells the page
//   - window.glowcoilFrames: frames run so far; after the first one
//     window.glowcoilFirstFrameMs holds performance.now() at its end and the event
//     "glowcoil-first-frame" is sent to window.
//   - When the run ends (a script's last command, a failed command, the player leaving the
//     game): window.glowcoilResult = {code, summary} (code: the exit code, 0 = every command
//     passed; summary: the failure "FILE:LINE: COMMAND: why" or "script FILE: N commands
//     passed"), document.title becomes "Glowcoil: exit CODE", #glowcoil-result gets the
//     summary and data-code="CODE", the console gets "glowcoil: exit CODE: SUMMARY", and the
//     event "glowcoil-ended" (detail: the result) goes to window.
//   - Everything the game prints goes to the console (stdout: log, stderr: error).
//
// What the game does to the page
//   - A history entry is pushed at start; the browser's back (button or gesture) comes back to
//     the game as its back key and the entry is pushed again. Once the run has ended the
//     entry is taken back, and the browser's back leaves the page as usual.
//   - The first pointer up, touch end, click or key press resumes the audio (browsers start it
//     suspended).
//   - While the game asks the screen to stay on (during matches) and the page is visible, a
//     screen wake lock is held; it is asked again when the page comes back.

mergeInto(LibraryManager.library, {
  $GlowcoilPage: {
    backs: 0,
    onPop: null,
    wakeWanted: false,
    wakeLock: null,
    wakeAsking: false,
    typing: {wanted: false, input: null, queue: '', composing: ''},
    // Holds or lets go of the wake lock to match what the game wants and whether the page
    // can be seen (the browser drops the lock when the page is hidden).
    syncWakeLock: function() {
      var want = GlowcoilPage.wakeWanted && document.visibilityState === 'visible';
      if (!want && GlowcoilPage.wakeLock) {
        var lock = GlowcoilPage.wakeLock;
        GlowcoilPage.wakeLock = null;
        lock.release().catch(function() {});
        return;
      }
      if (!want || GlowcoilPage.wakeLock || GlowcoilPage.wakeAsking) return;
      if (!navigator.wakeLock || !navigator.wakeLock.request) return;
      GlowcoilPage.wakeAsking = true;
      navigator.wakeLock.request('screen').then(function(lock) {
        GlowcoilPage.wakeAsking = false;
        GlowcoilPage.wakeLock = lock;
        lock.addEventListener('release', function() {
          if (GlowcoilPage.wakeLock === lock) GlowcoilPage.wakeLock = null;
        });
        // The match may have ended while the browser was asked.
        GlowcoilPage.syncWakeLock();
      }, function(e) {
        GlowcoilPage.wakeAsking = false;
        console.warn('glowcoil: no screen wake lock: ' + e);
      });
    },
    element: function(id, style) {
      var el = document.getElementById(id);
      if (!el) {
        el = document.createElement('div');
        el.id = id;
        if (style) el.style.cssText = style;
        document.body.appendChild(el);
      }
      return el;
    },
  },

  // The command line from the page's address (see the top of this file). Runs before main:
  // the arguments array is the one main is called with.
  $GlowcoilPage__postset:
      'addOnPreRun(function() {' +
      '  if (typeof location === "undefined") return;' +
      '  var params = new URLSearchParams(location.search);' +
      '  var script = params.get("script");' +
      '  if (script !== null) {' +
      '    if (/^[A-Za-z0-9_.-]+$/.test(script)) {' +
      '      arguments_.push("--script", "/scripts/" + script + (script.indexOf(".") < 0 ? ".gcs" : ""));' +
      '    } else {' +
      '      FS.writeFile("/tmp/page.gcs", script);' +
      '      arguments_.push("--script", "/tmp/page.gcs");' +
      '    }' +
      '  }' +
      '  ["clock", "video"].forEach(function(name) {' +
      '    var value = params.get(name);' +
      '    if (value !== null) arguments_.push("--" + name, value);' +
      '  });' +
      '});',

  glowcoil_web_install__deps: ['$GlowcoilPage'],
  glowcoil_web_install: function() {
    history.pushState({glowcoil: true}, '');
    GlowcoilPage.onPop = function() {
      GlowcoilPage.backs++;
      history.pushState({glowcoil: true}, '');
    };
    window.addEventListener('popstate', GlowcoilPage.onPop);
    document.addEventListener('visibilitychange', GlowcoilPage.syncWakeLock);
    // The right button sprints; it opens no menu over the game.
    var canvas = document.getElementById('canvas');
    if (canvas) canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    var resume = function() {
      if (typeof AL === 'undefined' || !AL.contexts) return;
      for (var id in AL.contexts) {
        var ctx = AL.contexts[id];
        if (ctx && ctx.audioCtx && ctx.audioCtx.state === 'suspended') ctx.audioCtx.resume();
      }
    };
    ['pointerup', 'touchend', 'click', 'keydown'].forEach(function(type) {
      document.addEventListener(type, resume, true);
    });
  },

  // Whether the browser lets the audio play: it holds it until the page is first touched.
  glowcoil_web_audio_running: function() {
    if (typeof AL === 'undefined' || !AL.contexts) return 0;
    for (var id in AL.contexts) {
      var ctx = AL.contexts[id];
      if (ctx && ctx.audioCtx && ctx.audioCtx.state === 'running') return 1;
    }
    return 0;
  },

  glowcoil_web_take_backs__deps: ['$GlowcoilPage'],
  glowcoil_web_take_backs: function() {
    var n = GlowcoilPage.backs;
    GlowcoilPage.backs = 0;
    return n;
  },

  // While a text field takes typing, a hidden <input> holds the page's focus so that a
  // phone raises its keyboard. What a desktop keyboard types reaches the game by its key
  // events (the window's key handler keeps it from the input); a phone's keyboard gives
  // "Unidentified" keys and delivers its text to the input instead, which queues it here.
  // A word still being composed (predictive keyboards) is shown as it grows: the queue
  // takes back the previous guess ('\b' is one code point back) before the new one.
  glowcoil_web_typing__deps: ['$GlowcoilPage'],
  glowcoil_web_typing: function(on) {
    var t = GlowcoilPage.typing;
    t.wanted = !!on;
    if (!t.input) {
      var el = document.createElement('input');
      el.type = 'text';
      el.id = 'glowcoil-typing';
      el.setAttribute('autocomplete', 'off');
      el.setAttribute('autocapitalize', 'off');
      el.setAttribute('autocorrect', 'off');
      el.setAttribute('enterkeyhint', 'done');
      el.spellcheck = false;
      // 16 px keeps a phone from zooming in on the field.
      el.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;' +
                         'padding:0;font-size:16px;pointer-events:none;';
      el.addEventListener('input', function(e) {
        if (e.isComposing) {
          var data = e.data || '';
          t.queue += '\b'.repeat(Array.from(t.composing).length) + data;
          t.composing = data;
          return;
        }
        if (e.inputType && e.inputType.indexOf('delete') === 0) t.queue += '\b';
        else if (e.data) t.queue += e.data;
        el.value = '';
      });
      el.addEventListener('compositionend', function() {
        t.composing = '';
        el.value = '';
      });
      document.body.appendChild(el);
      // A phone may close its keyboard while the field still takes typing; the next touch
      // on the game opens it again (some browsers raise it only inside a touch's handler).
      var canvas = document.getElementById('canvas');
      if (canvas) {
        canvas.addEventListener('touchend', function() {
          if (t.wanted && document.activeElement !== el) el.focus();
        });
      }
      t.input = el;
    }
    if (t.wanted) {
      t.input.focus();
    } else {
      t.composing = '';
      t.input.value = '';
      t.input.blur();
    }
  },

  // The text typed into the hidden input since the last call ('\b': one code point back),
  // or null; the caller frees it.
  glowcoil_web_take_typed__deps: ['$GlowcoilPage', 'malloc'],
  glowcoil_web_take_typed: function() {
    var t = GlowcoilPage.typing;
    if (!t.queue) return 0;
    var text = t.queue;
    t.queue = '';
    var n = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(n);
    stringToUTF8(text, ptr, n);
    return ptr;
  },

  glowcoil_web_wake_lock__deps: ['$GlowcoilPage'],
  glowcoil_web_wake_lock: function(on) {
    GlowcoilPage.wakeWanted = !!on;
    GlowcoilPage.syncWakeLock();
  },

  glowcoil_web_set_clipboard: function(text) {
    var s = UTF8ToString(text);
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      console.warn('glowcoil: this page has no clipboard');
      return;
    }
    navigator.clipboard.writeText(s).catch(function(e) {
      console.warn('glowcoil: the clipboard refused the text: ' + e);
    });
  },

  glowcoil_web_device_model__deps: ['malloc'],
  // The phone's model as the browser tells it (Android's user agent names it, where the
  // browser has not reduced it to "K"), or an iPhone's kind; "Phone" for another phone
  // and null for a computer. The caller frees it.
  glowcoil_web_device_model: function() {
    var ua = navigator.userAgent || '';
    var m = /Android [^;)]*; ([^;)]+)\)/.exec(ua);
    var name = m && m[1].trim() !== 'K' ? m[1].replace(/ Build\/.*$/, '').trim() : '';
    if (!name) {
      var apple = /\b(iPhone|iPad|iPod)\b/.exec(ua);
      if (apple) name = apple[1];
    }
    if (!name && /Mobi|Android/.test(ua)) name = 'Phone';
    if (!name) return 0;
    var size = lengthBytesUTF8(name) + 1;
    var p = _malloc(size);
    stringToUTF8(name, p, size);
    return p;
  },

  glowcoil_web_frame_done: function(frames) {
    window.glowcoilFrames = frames;
    if (frames === 1) {
      window.glowcoilFirstFrameMs = performance.now();
      window.dispatchEvent(new Event('glowcoil-first-frame'));
    }
  },

  glowcoil_web_ended__deps: ['$GlowcoilPage'],
  glowcoil_web_ended: function(code, summary) {
    var result = {code: code, summary: UTF8ToString(summary)};
    window.glowcoilResult = result;
    document.title = 'Glowcoil: exit ' + code;
    var el = GlowcoilPage.element('glowcoil-result', 'display:none');
    el.textContent = result.summary;
    el.setAttribute('data-code', String(code));
    (code === 0 ? console.log : console.error)('glowcoil: exit ' + code + ': ' + result.summary);
    // The game is over: the browser's back is the browser's again, and leaves the page.
    if (GlowcoilPage.onPop) {
      window.removeEventListener('popstate', GlowcoilPage.onPop);
      GlowcoilPage.onPop = null;
      if (history.state && history.state.glowcoil) history.back();
    }
    window.dispatchEvent(new CustomEvent('glowcoil-ended', {detail: result}));
  },

  // Where the canvas's top left corner is in the window, in CSS pixels.
  glowcoil_web_canvas_origin: function(left, top) {
    var canvas = document.getElementById('canvas');
    var r = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0};
    HEAPF64[left >> 3] = r.left;
    HEAPF64[top >> 3] = r.top;
  },

  glowcoil_web_show_error__deps: ['$GlowcoilPage'],
  glowcoil_web_show_error: function(title, text) {
    var el = GlowcoilPage.element('glowcoil-error',
        'position:fixed;left:0;right:0;top:40%;padding:1em;text-align:center;' +
        'background:#300;color:#fff;font:16px sans-serif');
    el.textContent = UTF8ToString(title) + ': ' + UTF8ToString(text);
    el.style.display = '';
  },
});
