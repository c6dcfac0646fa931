// The web player's page: reads the world, hands the player's keys to the engine (zebplay.js, the
// rules of play compiled to WebAssembly) and draws what the engine says. No rule of play lives here.
//
// A published folder serves the map and its chip picture beside this page; a single-file page
// carries them in window.zebplayData as base64, with the engine's WebAssembly.
'use strict';

(function () {
  const CHIP = 40;
  const VIEW_CELLS = 11;
  const VIEW_PIXELS = CHIP * VIEW_CELLS;
  const FRAME_WIDTH = 560;
  const PICTURE_WIDTH = 400;          // the chip picture is ten chips wide; more is cut
  const SEE_THROUGH = [0x9e, 0x9e, 0x9e];  // where the GIF paints nothing, and its own colour
  const MARKER = { x: 160, y: 0 };    // the player's chip
  const PANEL_COLOUR = '#d8e9ec';
  const PANEL_EDGE = '#808080';
  const EMPTY_PLACE = '#b8c4c8';
  const BOX_TOP = 186;
  const BOX_COLUMNS = 3;
  const VIEW_HEADER = 44;             // numbers before the cells in zp_view (see web/zebplayapi.cpp)
  const CELL_NUMBERS = 7;

  const page = {
    screen: document.getElementById('screen'),
    message: document.getElementById('message'),
    messageText: document.getElementById('message-text'),
    close: document.getElementById('close'),
    yes: document.getElementById('yes'),
    no: document.getElementById('no'),
    problem: document.getElementById('problem'),
    box: document.getElementById('box'),
  };
  const context = page.screen.getContext('2d');

  let engine = null;
  let surfaces = null;       // { ground, sprite }: canvases of the chip picture
  let secondChips = false;
  let heldUntil = 0;         // a road's waiting time holds the next step until then
  const timings = { read_ms: 0, start_ms: 0, press_ms: 0, keys_pressed: 0, picture_ms: 0 };

  function showProblem(text) {
    page.problem.textContent = text;
    page.problem.hidden = false;
    page.screen.hidden = true;
    document.getElementById('panel').hidden = true;
    document.getElementById('pad').hidden = true;
    window.zebplay.problem = text;
  }

  function base64Bytes(text) {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  // A file name beside the page as a relative address: each part of its path escaped.
  function addressOf(name) { return name.split('/').map(encodeURIComponent).join('/'); }

  async function fetchBytes(name) {
    const response = await fetch(addressOf(name));
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    return new Uint8Array(await response.arrayBuffer());
  }

  function loadImage(url) {
    return new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = () => reject(new Error('image'));
      image.src = url;
    });
  }

  // The chip picture as two surfaces: the ground (backgrounds, grey where the GIF paints nothing)
  // and the sprites (objects, see-through there and wherever the picture has that grey).
  function makeSurfaces(image) {
    const ground = document.createElement('canvas');
    ground.width = PICTURE_WIDTH;
    ground.height = image.height;
    const g = ground.getContext('2d');
    g.fillStyle = 'rgb(' + SEE_THROUGH.join(',') + ')';
    g.fillRect(0, 0, ground.width, ground.height);
    g.drawImage(image, 0, 0);
    const sprite = document.createElement('canvas');
    sprite.width = ground.width;
    sprite.height = ground.height;
    const s = sprite.getContext('2d');
    const pixels = g.getImageData(0, 0, ground.width, ground.height);
    const d = pixels.data;
    for (let i = 0; i < d.length; i += 4) {
      if (d[i] === SEE_THROUGH[0] && d[i + 1] === SEE_THROUGH[1] && d[i + 2] === SEE_THROUGH[2]) d[i + 3] = 0;
    }
    s.putImageData(pixels, 0, 0);
    return { ground, sprite };
  }

  // Copies the part of the chip at (cx, cy) that lies inside the picture.
  function copyChip(surface, cx, cy, x, y) {
    const left = Math.max(cx, 0), top = Math.max(cy, 0);
    const right = Math.min(cx + CHIP, surface.width), bottom = Math.min(cy + CHIP, surface.height);
    if (right <= left || bottom <= top) return;
    context.drawImage(surface, left, top, right - left, bottom - top,
                      x + left - cx, y + top - cy, right - left, bottom - top);
  }

  function groundChip(cx, cy, x, y) {
    context.fillStyle = '#000';
    context.fillRect(x, y, CHIP, CHIP);
    copyChip(surfaces.ground, cx, cy, x, y);
  }

  function spriteChip(cx, cy, x, y) { copyChip(surfaces.sprite, cx, cy, x, y); }

  function boxPlaceAt(place) {
    const i = place - 1;
    return { x: VIEW_PIXELS + (i % BOX_COLUMNS) * CHIP, y: BOX_TOP + Math.floor(i / BOX_COLUMNS) * CHIP };
  }

  function viewNumbers() {
    const pointer = engine._zp_view() >> 2;
    const count = VIEW_HEADER + VIEW_CELLS * VIEW_CELLS * CELL_NUMBERS;
    return engine.HEAP32.slice(pointer, pointer + count);
  }

  function drawText(text, x, y, align) {
    context.textAlign = align || 'left';
    context.fillText(text, x, y);
  }

  function draw() {
    const v = viewNumbers();
    for (let i = 0; i < VIEW_CELLS * VIEW_CELLS; ++i) {
      const at = VIEW_HEADER + i * CELL_NUMBERS;
      const x = (i % VIEW_CELLS) * CHIP, y = Math.floor(i / VIEW_CELLS) * CHIP;
      const flags = v[at];
      if (!(flags & 1)) {
        context.fillStyle = '#000';
        context.fillRect(x, y, CHIP, CHIP);
        continue;
      }
      groundChip(v[at + 1], v[at + 2], x, y);
      if (flags & 2) {
        if (secondChips) spriteChip(v[at + 5], v[at + 6], x, y);
        else spriteChip(v[at + 3], v[at + 4], x, y);
      }
      if (flags & 4) spriteChip(MARKER.x, MARKER.y, x, y);
    }
    drawPanel(v);
    showText(v);
  }

  function drawPanel(v) {
    const [, , life, lifeLimit, attack, defence, gold, steps] = v;
    const left = VIEW_PIXELS + 6, right = FRAME_WIDTH - 6;
    context.fillStyle = PANEL_COLOUR;
    context.fillRect(VIEW_PIXELS, 0, FRAME_WIDTH - VIEW_PIXELS, VIEW_PIXELS);
    context.fillStyle = PANEL_EDGE;
    context.fillRect(VIEW_PIXELS, 0, 1, VIEW_PIXELS);
    context.font = '14px sans-serif';
    context.textBaseline = 'top';
    context.fillStyle = '#000';
    const status = [['生命力', lifeLimit > 0 ? life + '/' + lifeLimit : String(life)], ['攻撃力', String(attack)],
                    ['防御力', String(defence)], ['所持金', String(gold)]];
    status.forEach(([label, value], i) => {
      drawText(label, left, 4 + i * 40);
      drawText(value, right, 4 + i * 40 + 18, 'right');
    });
    drawText('持ち物', left, BOX_TOP - 20);
    for (let place = 1; place <= 12; ++place) {
      const at = 8 + (place - 1) * 3;
      const { x, y } = boxPlaceAt(place);
      context.fillStyle = EMPTY_PLACE;
      context.fillRect(x, y, CHIP, CHIP);
      if (v[at] > 0) spriteChip(v[at + 1], v[at + 2], x, y);
      context.strokeStyle = PANEL_EDGE;
      context.strokeRect(x + 0.5, y + 0.5, CHIP - 1, CHIP - 1);
    }
    context.fillStyle = '#000';
    const stepsTop = BOX_TOP + 4 * CHIP + 8;
    drawText('歩数', left, stepsTop);
    drawText(String(steps), right, stepsTop + 18, 'right');
  }

  // The status, the box and what waits, also as text for screen readers and tests.
  function showText(v) {
    const [, , life, lifeLimit, attack, defence, gold, steps] = v;
    document.getElementById('life').textContent = lifeLimit > 0 ? life + '/' + lifeLimit : String(life);
    document.getElementById('attack').textContent = attack;
    document.getElementById('defence').textContent = defence;
    document.getElementById('gold').textContent = gold;
    document.getElementById('steps').textContent = steps;
    const items = [];
    for (let place = 1; place <= 12; ++place) {
      const item = v[8 + (place - 1) * 3];
      if (item > 0) items.push(place + ': o' + item);
    }
    page.box.textContent = '持ち物: ' + (items.length ? items.join('、') : 'なし');
    const waiting = engine._zp_waiting();
    page.message.hidden = waiting === 0;
    page.messageText.textContent = waiting === 0 ? '' : text(engine._zp_shown_text()).replace(/\r\n/g, '\n');
    page.close.hidden = waiting !== 1;
    page.yes.hidden = page.no.hidden = waiting !== 2;
    if (waiting === 1) page.close.focus();
    else if (waiting === 2) page.yes.focus();
  }

  function text(pointer) { return engine.UTF8ToString(pointer); }

  function step(direction) {
    if (!engine || engine._zp_waiting() !== 0 || performance.now() < heldUntil) return;
    const started = performance.now();
    const taken = engine._zp_step(direction);
    timings.press_ms += performance.now() - started;
    timings.keys_pressed += 1;
    if (taken) heldUntil = performance.now() + engine._zp_hold_tenths() * 100;
    draw();
  }

  function answer(yes) {
    if (!engine) return;
    const before = engine._zp_event_count();
    if (!engine._zp_answer(yes ? 1 : 0)) return;
    draw();
    if (engine._zp_event_count() > before) openLink(JSON.parse(text(engine._zp_state_json())).events.slice(before));
  }

  // A URL gate answered はい offers its link to the browser: a web address only, in a new tab
  // unless the world names its own target.
  function openLink(events) {
    const link = events.find((e) => e.kind === 'link');
    if (!link) return;
    const [address, target] = link.text.split(' ');
    if (/^https?:\/\//i.test(address)) window.open(address, target || '_blank', 'noopener');
  }

  function closeMessage() {
    if (engine && engine._zp_close_message()) draw();
  }

  const DIRECTIONS = { U: 0, D: 1, L: 2, R: 3 };
  const KEYS = {
    ArrowUp: 'U', ArrowDown: 'D', ArrowLeft: 'L', ArrowRight: 'R', w: 'U', s: 'D', a: 'L', d: 'R',
    W: 'U', S: 'D', A: 'L', D: 'R',
  };

  function onKey(event) {
    if (!engine || event.altKey || event.ctrlKey || event.metaKey) return;
    // A focused button takes Enter and Space itself: handled here too, they would act twice.
    if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) return;
    const waiting = engine._zp_waiting();
    let handled = true;
    if (KEYS[event.key] && waiting === 0) step(DIRECTIONS[KEYS[event.key]]);
    else if (waiting === 1 && (event.key === 'Enter' || event.key === ' ')) closeMessage();
    else if (waiting === 2 && (event.key === 'y' || event.key === 'Y')) answer(true);
    else if (waiting === 2 && (event.key === 'n' || event.key === 'N')) answer(false);
    else handled = KEYS[event.key] !== undefined;
    if (handled) event.preventDefault();
  }

  function onCanvasClick(event) {
    if (!engine) return;
    if (engine._zp_waiting() === 1) return closeMessage();
    const bounds = page.screen.getBoundingClientRect();
    const x = (event.clientX - bounds.left) * page.screen.width / bounds.width;
    const y = (event.clientY - bounds.top) * page.screen.height / bounds.height;
    for (let place = 1; place <= 12; ++place) {
      const at = boxPlaceAt(place);
      if (x >= at.x && x < at.x + CHIP && y >= at.y && y < at.y + CHIP) {
        if (engine._zp_use_item(place)) draw();
        return;
      }
    }
  }

  // The frame scaled to the window: whole steps where it fits at least once, else smaller.
  function fitToWindow() {
    const room = Math.min((window.innerWidth - 16) / FRAME_WIDTH, (window.innerHeight - 150) / VIEW_PIXELS);
    const scale = room >= 1 ? Math.floor(room) : Math.max(room, 0.25);
    page.screen.style.width = FRAME_WIDTH * scale + 'px';
    page.screen.style.height = VIEW_PIXELS * scale + 'px';
    // Whole steps keep every pixel square and crisp; shrunk below 1, smoothing reads better.
    page.screen.style.imageRendering = scale >= 1 ? '' : 'auto';
  }

  // For tests and authors' tools: the state as `zebmap play --json` prints it, the keys of
  // `zebmap play --keys`, and how long reading and playing took in the page.
  window.zebplay = {
    problem: null,
    ready: false,
    state() { return engine ? JSON.parse(text(engine._zp_state_json())) : null; },
    press(keys) {
      if (!engine) return 'the world is not loaded';
      const length = engine.lengthBytesUTF8(keys) + 1;
      const pointer = engine._malloc(length);
      engine.stringToUTF8(keys, pointer, length);
      const started = performance.now();
      const why = text(engine._zp_press(pointer));
      timings.press_ms += performance.now() - started;
      timings.keys_pressed += (keys.match(/[UDLRYNI]/g) || []).length;
      engine._free(pointer);
      draw();
      return why;
    },
    timings() { return Object.assign({}, timings); },
    events() {
      const lines = [];
      for (let i = 0, n = engine ? engine._zp_event_count() : 0; i < n; ++i) lines.push(text(engine._zp_event_line(i)));
      return lines;
    },
  };

  const MAP_TOO_LARGE_OR_BROKEN = 'マップデータファイル「{}」が読み込みできません。\nファイルが壊れていないか確かめてください。';

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      showProblem('このブラウザーは WebAssembly に対応していないため、ゲームを遊べません。\n新しいブラウザーで開いてください。');
      return;
    }
    const data = window.zebplayData || null;
    const mapName = data ? data.mapName : document.querySelector('meta[name="zebplay-map"]').content;
    let mapBytes;
    try {
      mapBytes = data ? base64Bytes(data.map) : await fetchBytes(mapName);
    } catch (error) {
      const fromDisk = location.protocol === 'file:';
      showProblem('マップデータファイル「' + mapName + '」が読み込みできません。' +
                  (fromDisk ? '\nディスクから開いたページはファイルを読めません。Web サーバーから開いてください。' : ''));
      return;
    }
    const options = {};
    if (data && data.wasm) options.wasmBinary = base64Bytes(data.wasm);
    try {
      engine = await createZebPlay(options);
    } catch (error) {
      showProblem('ゲームのプログラム (zebplay.wasm) が読み込みできません。');
      return;
    }
    if (mapBytes.length > engine._zp_file_buffer_size()) {
      showProblem(MAP_TOO_LARGE_OR_BROKEN.replace('{}', mapName));
      return;
    }
    engine.HEAPU8.set(mapBytes, engine._zp_file_buffer());
    let started = performance.now();
    const loaded = engine._zp_load(mapBytes.length);
    timings.read_ms = performance.now() - started;
    if (loaded === 1) return showProblem(MAP_TOO_LARGE_OR_BROKEN.replace('{}', mapName));
    if (loaded === 2) {
      return showProblem('このマップには暗証番号が設定されているため、遊べません。\n' +
                         'zebmap publish --pin で暗証番号を外して公開してください。');
    }
    const pictureName = text(engine._zp_picture_name());
    started = performance.now();
    try {
      if (!pictureName) throw new Error('no picture');
      const url = data ? 'data:image/gif;base64,' + data.picture : addressOf(pictureName);
      surfaces = makeSurfaces(await loadImage(url));
    } catch (error) {
      showProblem(pictureName ? 'チップ画像「' + pictureName + '」が読み込みできません。'
                              : 'このマップにはチップ画像 (GIF) が指定されていません。');
      return;
    }
    timings.picture_ms = performance.now() - started;
    const worldName = text(engine._zp_world_name());
    if (worldName) document.title = worldName;
    started = performance.now();
    if (!engine._zp_start(1)) return showProblem('スタート位置がマップの外にあるため、遊べません。');
    timings.start_ms = performance.now() - started;

    fitToWindow();
    window.addEventListener('resize', fitToWindow);
    document.addEventListener('keydown', onKey);
    page.screen.addEventListener('click', onCanvasClick);
    page.close.addEventListener('click', closeMessage);
    page.yes.addEventListener('click', () => answer(true));
    page.no.addEventListener('click', () => answer(false));
    for (const button of document.querySelectorAll('#pad button')) {
      button.addEventListener('click', () => step(DIRECTIONS[button.dataset.key]));
    }
    setInterval(() => { secondChips = !secondChips; draw(); }, 500);
    draw();
    window.zebplay.ready = true;
  }

  start();
})();
