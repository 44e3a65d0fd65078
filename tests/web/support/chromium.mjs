// Debian's Chromium, headless, driven by puppeteer-core: no browser of
// puppeteer's own. A fresh profile for every launch, removed with close().
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { chromium } from './paths.mjs';

export async function launchChromium() {
    const profile = await fs.mkdtemp(path.join(os.tmpdir(), 'quorvel-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        userDataDir: profile,
        args: [
            // The tests run as root, where Chromium's sandbox cannot start.
            '--no-sandbox',
            '--disable-gpu',
            // Without these the browser's own connections to the outside
            // are refused on a closed network, and it waits on them.
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--lang=de-DE',
        ],
        env: { ...process.env, LANGUAGE: 'de' },
    });
    return {
        browser,
        async close() {
            await browser.close();
            await fs.rm(profile, { recursive: true, force: true });
        },
    };
}
