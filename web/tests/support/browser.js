// Serves the built page on 127.0.0.1 and drives Debian's Chromium at it.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { engineDir } = require('./engine.js');

const siteDir = path.join(engineDir, 'site');
const singleFile = path.join(engineDir, 'single', 'hueloom.html');
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.woff2': 'font/woff2', '.wasm': 'application/wasm',
};

// A static host, as any would serve the folder; it also notes every request.
// Paths that `refuse` matches are not found, as on a host that lacks them.
function serve({ refuse } = {}) {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(siteDir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(siteDir) || !fs.existsSync(file) || !fs.statSync(file).isFile() ||
      (refuse && refuse.test(name))) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hueloom-chromium-'));
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'hueloom-downloads-'));
  const args = ['--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`,
    `--lang=${options.lang || 'en-US'}`];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: process.env.HUELOOM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    env: { ...process.env, LANGUAGE: options.lang || 'en-US' },
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(downloads, { recursive: true, force: true });
  };
  return { browser, downloads, close };
}

// Opens the page and waits until the engine has shown its first preview.
async function openPage(browser, url, { languages } = {}) {
  const page = await browser.newPage();
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
    }, languages);
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, errors };
}

module.exports = { serve, launch, openPage, singleFile };
