#!/usr/bin/python3
# The web player against the native engine, measured in one run: the player's script and
# WebAssembly after gzip (yardstick 400 KB), reading the play benchmarks' largest world in the page
# against the native read of the same file, and a step with 121 moving objects in view in the page
# against the native step (yardstick for both: 3x). Needs a build with the web player, core_bench
# and makeplayworld, and Chromium with its driver (scripts/install-deps).
# Run: /usr/bin/python3 bench/web_vs_native.py [BUILD]
import functools
import gzip
import http.server
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SOURCE = pathlib.Path(__file__).resolve().parent.parent
BUILD = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else SOURCE / 'build').resolve()
LOADS = 5             # the page is loaded this often; its fastest read counts, as a benchmark's
STEP_PAIRS = 5000     # right and left, from the crowd's centre, as the native benchmark steps


def native():
    done = subprocess.run([str(BUILD / 'core_bench'), '--benchmark_format=json',
                           '--benchmark_filter=BM_ReadThePlayWorldsFile|BM_PlayStepWith121MovingObjectsInView'],
                          capture_output=True, text=True, check=True)
    found = {b['name']: b for b in json.loads(done.stdout)['benchmarks']}
    to_ms = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}
    ms = {name: b['real_time'] * to_ms[b['time_unit']] for name, b in found.items()}
    return ms['BM_ReadThePlayWorldsFile'], ms['BM_PlayStepWith121MovingObjectsInView']


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def in_the_page(site):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    options = webdriver.ChromeOptions()
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'):
        options.add_argument(argument)
    browser = webdriver.Chrome(service=Service(shutil.which('chromedriver')), options=options)
    try:
        reads = []
        step_ms = None
        for _ in range(LOADS):
            browser.get('http://127.0.0.1:%d/' % server.server_port)
            deadline = time.monotonic() + 60
            while not browser.execute_script('return window.zebplay && (window.zebplay.ready || window.zebplay.problem)'):
                if time.monotonic() > deadline:
                    sys.exit('web_vs_native: the page did not start')
                time.sleep(0.05)
            problem = browser.execute_script('return window.zebplay.problem')
            if problem:
                sys.exit('web_vs_native: the page says: ' + problem)
            reads.append(browser.execute_script('return window.zebplay.timings().read_ms'))
        why = browser.execute_script('return window.zebplay.press(arguments[0])', 'R L ' * STEP_PAIRS)
        if why:
            sys.exit('web_vs_native: press refused the steps: ' + why)
        timings = browser.execute_script('return window.zebplay.timings()')
        step_ms = timings['press_ms'] / timings['keys_pressed']
        return min(reads), step_ms
    finally:
        browser.quit()
        server.shutdown()


def main():
    work = pathlib.Path(tempfile.mkdtemp(prefix='zebweb-bench-'))
    try:
        subprocess.run([str(BUILD / 'makeplayworld'), str(work)], check=True)
        shutil.copy(SOURCE / 'mapdata' / 'zebchip.gif', work)
        site = work / 'site'
        subprocess.run([str(BUILD / 'zebmap'), 'publish', str(work / 'largest.dat'), str(site)], check=True,
                       stdout=subprocess.DEVNULL)
        size = sum(len(gzip.compress((site / name).read_bytes(), 9)) for name in ('zebplay.js', 'zebplay.wasm'))
        native_read, native_step = native()
        page_read, page_step = in_the_page(site)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print('%-44s %12s %12s %8s %10s' % ('', 'page', 'native', 'ratio', 'yardstick'))
    print('%-44s %9.1f KB %12s %8s %10s' % ('player script + WebAssembly, gzip -9', size / 1024, '', '', '400 KB'))
    print('%-44s %9.2f ms %9.2f ms %7.2fx %10s' % ('read the largest world (%d loads, fastest)' % LOADS,
                                                  page_read, native_read, page_read / native_read, '3x'))
    print('%-44s %9.2f us %9.2f us %7.2fx %10s' % ('a step, 121 moving objects in view',
                                                  page_step * 1e3, native_step * 1e3, page_step / native_step, '3x'))


main()
