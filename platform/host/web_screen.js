// The browser half of the web screen (web_screen.cpp): the canvas, the
// browser's keyboard and mouse events queued for the program, the waits that
// return to the browser through Asyncify, the clipboard, and the page's hooks
// (Module.lqScreenSize, lqTitle, lqScriptEnded; lqFileSaved is called by the
// saved-file news in util). The page asks for a new screen size with
// Module.lqResizeScreen(width, height), which the program gets as an event.
mergeInto(LibraryManager.library, {
  $LQ__deps: ['$callUserCallback'],
  $LQ: {
    canvas: null,
    context: null,
    queue: [],
    waiter: null,
    clipboard: '',
    channel: null,
    yielder: null,
    held: {},       // key names pressed and not yet released
    buttons: 0,     // mouse buttons held at the last mouse event
    last: [0, 0],   // where the mouse was last seen, in screen pixels

    // Key names of the host (event.h) for KeyboardEvent.code.
    codeNames: {
      Escape: 'Esc', Enter: 'Enter', NumpadEnter: 'Enter', Tab: 'Tab', Backspace: 'Backspace',
      Space: 'Space', ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
      Home: 'Home', End: 'End', PageUp: 'PgUp', PageDown: 'PgDn', Insert: 'Ins', Delete: 'Del',
      ShiftLeft: 'Shift', ShiftRight: 'Shift', ControlLeft: 'Ctrl', ControlRight: 'Ctrl',
      AltLeft: 'Alt', AltRight: 'Alt', Minus: 'Minus', NumpadSubtract: 'Minus', Equal: 'Equals',
      Comma: 'Comma', Period: 'Period', NumpadDecimal: 'Period', Slash: 'Slash',
      Semicolon: 'Semicolon', Quote: 'Quote', BracketLeft: 'LeftBracket',
      BracketRight: 'RightBracket', Backslash: 'Backslash', Backquote: 'Backquote',
      PrintScreen: 'PrintScreen'
    },
    // Keys by event.key, for keyboards that report no code.
    keyNames: {
      Escape: 'Esc', Esc: 'Esc', Enter: 'Enter', Tab: 'Tab', Backspace: 'Backspace', ' ': 'Space',
      ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home',
      End: 'End', PageUp: 'PgUp', PageDown: 'PgDn', Insert: 'Ins', Delete: 'Del', Shift: 'Shift',
      Control: 'Ctrl', Alt: 'Alt', AltGraph: 'Alt'
    },

    keyName: function(e) {
      var code = e.code || '';
      var m = /^Key([A-Z])$/.exec(code) || /^Digit([0-9])$/.exec(code) ||
              /^Numpad([0-9])$/.exec(code) || /^(F[0-9]{1,2})$/.exec(code);
      if (m) return m[1];
      if (LQ.codeNames[code]) return LQ.codeNames[code];
      if (LQ.keyNames[e.key]) return LQ.keyNames[e.key];
      if (/^F[0-9]{1,2}$/.test(e.key)) return e.key;
      if (/^[a-zA-Z0-9]$/.test(e.key)) return e.key.toUpperCase();
      return 'Other';
    },

    mods: function(e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    },

    // The characters a key press types: one character of event.key, without
    // Ctrl or Alt (AltGr, which some systems report as both, still types).
    typed: function(e) {
      if (Array.from(e.key).length !== 1) return '';
      var altGr = e.getModifierState && e.getModifierState('AltGraph');
      if ((e.ctrlKey || e.altKey || e.metaKey) && !altGr) return '';
      var c = e.key.codePointAt(0);
      return c < 0x20 || c === 0x7F ? '' : e.key;
    },

    // Canvas pixels of a mouse event (CSS pixels of the page scaled to the
    // canvas's own size), held inside the screen.
    point: function(e) {
      var r = LQ.canvas.getBoundingClientRect();
      var w = LQ.canvas.width, h = LQ.canvas.height;
      var x = r.width > 0 ? Math.floor((e.clientX - r.left) * w / r.width) : 0;
      var y = r.height > 0 ? Math.floor((e.clientY - r.top) * h / r.height) : 0;
      return [Math.max(0, Math.min(w - 1, x)), Math.max(0, Math.min(h - 1, y))];
    },

    // Resumes the program paused in a wait; an exit it makes from there
    // ends it as an exit from main would.
    resume: function(wakeUp, value) {
      callUserCallback(function() { wakeUp(value); });
    },

    push: function(ev) {
      var q = LQ.queue;
      var last = q.length ? q[q.length - 1] : null;
      // Moves and sizes pile up while the program is busy: the latest one
      // is enough.
      if (last && last.type === ev.type &&
          ((ev.type === 5 && last.buttons === ev.buttons) || ev.type === 6)) {
        q[q.length - 1] = ev;
      } else if (q.length < 4096) {
        q.push(ev);
      }
      if (LQ.waiter) {
        var wake = LQ.waiter;
        LQ.waiter = null;
        LQ.resume(wake);
      }
    },

    event: function(type, fields) {
      var ev = {type: type, key: '', text: '', mods: 0, button: 0, buttons: 0, clicks: 0,
                x: 0, y: 0, repeat: 0};
      for (var k in fields) ev[k] = fields[k];
      return ev;
    },

    onKey: function(e, down) {
      var name = LQ.keyName(e);
      if (down) {
        LQ.held[name] = true;
      } else {
        delete LQ.held[name];
      }
      LQ.push(LQ.event(down ? 1 : 2, {
        key: name, text: down ? LQ.typed(e) : '', mods: LQ.mods(e), repeat: e.repeat ? 1 : 0
      }));
      // Paste stays with the browser, so that its paste event fills the
      // page's clipboard; every other key is the program's alone.
      var paste = (e.ctrlKey && name === 'V') || (e.shiftKey && name === 'Ins');
      if (!paste) e.preventDefault();
    },

    onMouse: function(e, type) {
      var button = e.button === 0 ? 1 : e.button === 2 ? 2 : e.button === 1 ? 3 : 0;
      if (type !== 5 && button === 0) return;
      var p = LQ.point(e);
      LQ.last = p;
      LQ.buttons = e.buttons & 7;
      LQ.push(LQ.event(type, {
        button: type === 5 ? 0 : button, buttons: e.buttons & 7, mods: LQ.mods(e),
        clicks: type === 3 ? (e.detail > 0 && e.detail % 2 === 0 ? 2 : 1) : 0, x: p[0], y: p[1]
      }));
      e.preventDefault();
    },

    // The canvas lost the focus (another window, another element): what is
    // held now is let go, as the desktop does when its window loses the
    // focus, so no key or button stays down in the program.
    releaseAll: function() {
      for (var name in LQ.held) LQ.push(LQ.event(2, {key: name}));
      LQ.held = {};
      var masks = [[1, 1], [2, 2], [4, 3]];
      for (var i = 0; i < masks.length; ++i) {
        if (!(LQ.buttons & masks[i][0])) continue;
        LQ.buttons &= ~masks[i][0];
        LQ.push(LQ.event(4, {button: masks[i][1], buttons: LQ.buttons, x: LQ.last[0],
                             y: LQ.last[1]}));
      }
    },

    listen: function(canvas) {
      canvas.tabIndex = 0;
      canvas.style.outline = 'none';
      canvas.addEventListener('keydown', function(e) { LQ.onKey(e, true); });
      canvas.addEventListener('keyup', function(e) { LQ.onKey(e, false); });
      canvas.addEventListener('pointerdown', function(e) {
        canvas.focus();
        // Moves and the release outside the canvas still belong to a drag.
        if (canvas.setPointerCapture) {
          try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        }
      });
      canvas.addEventListener('mousedown', function(e) { LQ.onMouse(e, 3); });
      canvas.addEventListener('mouseup', function(e) { LQ.onMouse(e, 4); });
      canvas.addEventListener('mousemove', function(e) { LQ.onMouse(e, 5); });
      canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      canvas.addEventListener('blur', LQ.releaseAll);
      document.addEventListener('paste', function(e) {
        if (document.activeElement !== canvas || !e.clipboardData) return;
        LQ.clipboard = e.clipboardData.getData('text/plain');
      });
      canvas.focus();
    }
  },

  lq_web_open__deps: ['$LQ', 'lq_web_resize', 'lq_web_title'],
  lq_web_open: function(width, height, kind, title) {
    var canvas = Module['canvas'];
    if (!canvas) return 0;
    LQ.canvas = canvas;
    LQ.context = canvas.getContext('2d', {alpha: false});
    if (!LQ.context) return 0;
    LQ.listen(canvas);
    Module['lqResizeScreen'] = function(w, h) {
      LQ.push(LQ.event(6, {x: Math.max(1, w | 0), y: Math.max(1, h | 0)}));
    };
    _lq_web_resize(width, height, kind);
    _lq_web_title(title);
    return 1;
  },

  lq_web_resize__deps: ['$LQ'],
  lq_web_resize: function(width, height, kind) {
    LQ.canvas.width = width;
    LQ.canvas.height = height;
    if (Module['lqScreenSize']) Module['lqScreenSize'](width, height, kind);
  },

  lq_web_title: function(title) {
    if (Module['lqTitle']) Module['lqTitle'](UTF8ToString(title));
  },

  lq_web_present__deps: ['$LQ'],
  lq_web_present: function(rgba, width, height) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    LQ.context.putImageData(new ImageData(pixels, width, height), 0, 0);
  },

  // Takes the oldest queued event into fields (type, mods, button, buttons,
  // clicks, x, y, repeat), its key name and typed text; 0 when none waits.
  lq_web_take_event__deps: ['$LQ'],
  lq_web_take_event: function(fields, key, keyCap, text, textCap) {
    var ev = LQ.queue.shift();
    if (!ev) return 0;
    var values = [ev.type, ev.mods, ev.button, ev.buttons, ev.clicks, ev.x, ev.y, ev.repeat];
    for (var i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
    stringToUTF8(ev.key, key, keyCap);
    stringToUTF8(ev.text, text, textCap);
    return 1;
  },

  // Returns to the browser until an event is queued: an idle tab runs nothing.
  lq_web_wait_event__deps: ['$LQ', '$Asyncify'],
  lq_web_wait_event: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (LQ.queue.length) {
        wakeUp();
      } else {
        LQ.waiter = wakeUp;
      }
    });
  },

  // Returns to the browser for a moment (ms 0: just let it take its input and
  // paint; more: pause that long).
  lq_web_yield__deps: ['$LQ', '$Asyncify'],
  lq_web_yield: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (ms > 0) {
        setTimeout(function() { LQ.resume(wakeUp); }, ms);
        return;
      }
      // A message task, unlike a timer, is not held back by the browser's
      // minimum delay of nested timers.
      if (!LQ.channel) {
        LQ.channel = new MessageChannel();
        LQ.channel.port1.onmessage = function() {
          var wake = LQ.yielder;
          LQ.yielder = null;
          if (wake) LQ.resume(wake);
        };
      }
      LQ.yielder = wakeUp;
      LQ.channel.port2.postMessage(0);
    });
  },

  lq_web_now: function() {
    return performance.now();
  },

  // The pause between scripted actions, so a demo can be watched; the page
  // may set Module.lqActionPause (milliseconds, 0 for none).
  lq_web_action_pause: function() {
    var ms = Module['lqActionPause'];
    return typeof ms === 'number' && ms >= 0 ? ms : 40;
  },

  // The canvas as a PNG file at path (the browser's own encoder).
  lq_web_screenshot__deps: ['$LQ'],
  lq_web_screenshot: function(path) {
    try {
      var url = LQ.canvas.toDataURL('image/png');
      var bin = atob(url.substring(url.indexOf(',') + 1));
      var bytes = new Uint8Array(bin.length);
      for (var i = 0; i < bin.length; ++i) bytes[i] = bin.charCodeAt(i);
      FS.writeFile(UTF8ToString(path), bytes);
      return 1;
    } catch (err) {
      return 0;
    }
  },

  lq_web_script_ended: function(status) {
    if (Module['lqScriptEnded']) Module['lqScriptEnded'](status);
  },

  lq_web_toggle_full_screen__deps: ['$LQ'],
  lq_web_toggle_full_screen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (LQ.canvas.requestFullscreen) {
      LQ.canvas.requestFullscreen().catch(function() {});
    }
  },

  // The clipboard's text: the browser's where it lets the page read it, else
  // the page's own (what the program copied, or the last paste).
  lq_web_clipboard_read__deps: ['$LQ', '$Asyncify', 'malloc'],
  lq_web_clipboard_read: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var done = function() {
        var text = LQ.clipboard;
        var size = lengthBytesUTF8(text) + 1;
        var ptr = _malloc(size);
        stringToUTF8(text, ptr, size);
        LQ.resume(wakeUp, ptr);
      };
      if (!navigator.clipboard || !navigator.clipboard.readText) {
        done();
        return;
      }
      navigator.clipboard.readText().then(function(text) {
        LQ.clipboard = text;
        done();
      }, done);
    });
  },

  lq_web_clipboard_write__deps: ['$LQ'],
  lq_web_clipboard_write: function(text) {
    LQ.clipboard = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(LQ.clipboard).catch(function() {});
    }
  }
});
