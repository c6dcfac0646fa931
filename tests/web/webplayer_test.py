#!/usr/bin/python3
# The web player in headless Chromium, driven through WebDriver: the published sample world plays
# the same keys to the same state as `zebmap play --json`, from a web server and as a single file
# opened from the disk; in a tiny world the keys, the message box, はい/いいえ and a URL gate's link
# work, and a message shows あ～①＼∥－￢ and its line break as the editor holds them; a broken map and
# a missing chip picture show their messages, and so does a browser without WebAssembly.
# Usage: webplayer_test.py ZEBMAP SOURCE_DIR. Exits 77 (skipped) where Chromium is not installed.
# Run with Debian's own /usr/bin/python3: only it sees Debian's python3-selenium.
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

CHROMIUM = shutil.which('chromium')
CHROMEDRIVER = shutil.which('chromedriver')
# The sample world's keys: its walkthrough where the sample has one, else a walk of its own that
# answers a question, smells the flowers and takes an item.
DEFAULT_KEYS = 'U U N R R R D D D L L L L D D D D R R R R R R R R'


def skip(why):
    print('webplayer_test: skipped, ' + why + ' (scripts/install-deps installs it)')
    sys.exit(77)


if not CHROMIUM:
    skip('chromium is not installed')
if not CHROMEDRIVER:
    sys.exit('webplayer_test: chromedriver is missing beside chromium: run scripts/install-deps')
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.keys import Keys
except ImportError:
    sys.exit('webplayer_test: python3-selenium is missing (run with /usr/bin/python3; scripts/install-deps installs it)')

zebmap = os.path.realpath(sys.argv[1])
source = pathlib.Path(sys.argv[2])
sample = source / 'mapdata' / 'zebmap.dat'
walkthrough = source / 'mapdata' / 'walkthrough.keys'
keys = walkthrough.read_text() if walkthrough.exists() else DEFAULT_KEYS

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print('FAIL: ' + what)


def run(*args):
    return subprocess.run([zebmap, *args], capture_output=True, text=True)


def publish(outdir, *extra):
    done = run('publish', str(sample), str(outdir), *extra)
    if done.returncode != 0:
        sys.exit('webplayer_test: zebmap publish failed: ' + done.stderr)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                     '--window-size=800,700'):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


def wait_for_page(browser, url):
    """Loads the page; gives its problem text, or None once the world plays."""
    browser.get(url)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        state = browser.execute_script(
            'return window.zebplay ? {ready: window.zebplay.ready, problem: window.zebplay.problem} : null')
        if state and (state['ready'] or state['problem']):
            return state['problem']
        time.sleep(0.05)
    return 'the page did not start within 30 seconds'


def plays_like_zebmap(browser, url, where):
    problem = wait_for_page(browser, url)
    check(problem is None, where + ': the page shows a problem: ' + str(problem))
    if problem is not None:
        return
    shown = browser.find_element('id', 'problem').is_displayed()
    check(not shown, where + ': the problem box is shown')
    start = browser.execute_script('return window.zebplay.state()')
    expected_start = json.loads(run('play', str(sample), '--keys', '', '--json').stdout)
    check(start == expected_start, where + ': the start state differs from zebmap play')
    why = browser.execute_script('return window.zebplay.press(arguments[0])', keys)
    check(why == '', where + ': press refused the keys: ' + why)
    state = browser.execute_script('return window.zebplay.state()')
    expected = json.loads(run('play', str(sample), '--keys', keys, '--json').stdout)
    check(state == expected, where + ': the state after the keys differs from zebmap play:\n  page   ' +
          json.dumps(state, ensure_ascii=False) + '\n  zebmap ' + json.dumps(expected, ensure_ascii=False))
    steps = browser.find_element('id', 'steps').text
    check(steps == str(expected['steps']), where + ': the page shows ' + steps + ' steps')


# Characters where code page 932 and other Shift-JIS tables part ways; the page shows them as the
# editor does, with the message's line break.
SHIFT_JIS_EDGES = 'あ～①＼∥－￢\n二行目'
GATE_ADDRESS = 'http://127.0.0.1:9/zebquest/'


def tiny_world(work):
    """An 11 x 11 road with a sign speaking SHIFT_JIS_EDGES above the start and a URL gate to its
    right: the published folder and the map."""
    objects = [[0] * 11 for _ in range(11)]
    objects[4][5] = 1
    objects[5][6] = 2
    world = {
        'map_size': 11,
        'settings': {'world_name': 'ちいさな世界', 'gif_image': 'zebchip.gif', 'player_start': {'x': 5, 'y': 5},
                     'game_over': {'x': 5, 'y': 5}, 'initial_life': 10},
        'messages': {'10': SHIFT_JIS_EDGES, '11': GATE_ADDRESS + '\n_blank'},
        'parts': {'background': [{'number': 1, 'kind': 'road', 'chip': {'x': 0, 'y': 0}}],
                  'objects': [{'number': 1, 'kind': 'message', 'message': 10, 'chip': {'x': 0, 'y': 80}},
                              {'number': 2, 'kind': 'url_gate', 'message': 11, 'chip': {'x': 40, 'y': 80}}]},
        'layers': {'background': [[1] * 11 for _ in range(11)], 'objects': objects},
    }
    folder = work / 'tiny'
    folder.mkdir()
    (folder / 'tiny.json').write_text(json.dumps(world, ensure_ascii=False), encoding='utf-8')
    shutil.copy(sample.parent / 'zebchip.gif', folder)
    done = run('import', str(folder / 'tiny.json'), str(folder / 'tiny.dat'))
    if done.returncode != 0:
        sys.exit('webplayer_test: zebmap import failed: ' + done.stderr)
    published = work / 'tiny-site'
    done = run('publish', str(folder / 'tiny.dat'), str(published))
    if done.returncode != 0:
        sys.exit('webplayer_test: zebmap publish failed: ' + done.stderr)
    return published, folder / 'tiny.dat'


def talks_and_asks_as_the_player_expects(browser, url, map_path):
    problem = wait_for_page(browser, url)
    check(problem is None, 'tiny world: the page shows a problem: ' + str(problem))
    if problem is not None:
        return
    check(browser.title == 'ちいさな世界', 'tiny world: the page is titled ' + repr(browser.title))
    browser.execute_script('window.__opened = []; window.open = (...how) => { window.__opened.push(how); return null; }')
    body = browser.find_element('tag name', 'body')
    body.send_keys(Keys.ARROW_UP)
    shown = browser.execute_script('return document.getElementById("message-text").textContent')
    check(shown == SHIFT_JIS_EDGES, 'tiny world: the sign reads ' + repr(shown))
    check(browser.find_element('id', 'message').is_displayed(), 'tiny world: the message box is hidden')
    browser.find_element('id', 'close').click()
    check(not browser.find_element('id', 'message').is_displayed(), 'tiny world: the message stays open')
    body.send_keys('d')  # WASD: right, to the URL gate
    check(browser.find_element('id', 'yes').is_displayed() and browser.find_element('id', 'no').is_displayed(),
          'tiny world: the gate asks without はい/いいえ buttons')
    body.send_keys('y')
    opened = browser.execute_script('return window.__opened')
    check(opened and opened[0][:2] == [GATE_ADDRESS, '_blank'], 'tiny world: はい opened ' + repr(opened))
    state = browser.execute_script('return window.zebplay.state()')
    expected = json.loads(run('play', str(map_path), '--keys', 'U R Y', '--json').stdout)
    check(state == expected, 'tiny world: the state after the keys differs from zebmap play:\n  page   ' +
          json.dumps(state, ensure_ascii=False) + '\n  zebmap ' + json.dumps(expected, ensure_ascii=False))


def main():
    work = pathlib.Path(tempfile.mkdtemp(prefix='zebweb-'))
    browser = None
    servers = []
    try:
        folder = work / 'site'
        publish(folder)
        single = work / 'single'
        publish(single, '--single-file')
        broken = work / 'broken'
        shutil.copytree(folder, broken)
        (broken / 'zebmap.dat').write_bytes(b'not a map')
        tiny, tiny_map = tiny_world(work)
        pictureless = work / 'pictureless'
        shutil.copytree(folder, pictureless)
        for gif in pictureless.glob('*.gif'):
            gif.unlink()

        browser = open_browser()
        server = serve(folder)
        servers.append(server)
        plays_like_zebmap(browser, 'http://127.0.0.1:%d/' % server.server_port, 'served folder')
        server = serve(tiny)
        servers.append(server)
        talks_and_asks_as_the_player_expects(browser, 'http://127.0.0.1:%d/' % server.server_port, tiny_map)
        check(sorted(p.name for p in single.iterdir()) == ['index.html'], 'the single file is not alone')
        plays_like_zebmap(browser, (single / 'index.html').as_uri(), 'single file from the disk')

        for name, folder_of_problem, words in (('broken map', broken, 'マップデータファイル「zebmap.dat」が読み込みできません'),
                                               ('missing picture', pictureless, 'チップ画像「')):
            server = serve(folder_of_problem)
            servers.append(server)
            problem = wait_for_page(browser, 'http://127.0.0.1:%d/' % server.server_port)
            check(problem is not None and words in problem, name + ': the page says ' + repr(problem))
            if problem is not None:
                check(browser.find_element('id', 'problem').text.startswith(words), name + ': the message is not shown')

        # A browser without WebAssembly, as the page finds it.
        browser.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': 'delete window.WebAssembly;'})
        problem = wait_for_page(browser, 'http://127.0.0.1:%d/' % servers[0].server_port)
        check(problem is not None and 'WebAssembly に対応していない' in problem,
              'no WebAssembly: the page says ' + repr(problem))
    finally:
        if browser is not None:
            browser.quit()
        for server in servers:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit('webplayer_test: %d failure(s)' % len(failures))
    print('webplayer_test: passed')


main()
