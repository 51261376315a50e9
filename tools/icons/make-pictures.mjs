// Turns the table of pictures into PNG files: icons of the emoji package, heaps and tiles of them, and our own
// drawings, each written as SVG and converted with rsvg-convert; our renders of the cities are copied as they are.
// usage: node make-pictures.mjs <table> <own drawings folder> <package icons.json> <fonts folder> <output folder>
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const [table, ownFolder, packageFile, fontsFolder, output] = process.argv.slice(2);
const icons = JSON.parse(fs.readFileSync(packageFile, 'utf8'));
const work = path.join(output, '..', 'pictures-svg');
fs.mkdirSync(work, { recursive: true });

function fail(line, message) {
    console.error(`${table}:${line}: ${message}`);
    process.exit(1);
}

function body(name, line) {
    const icon = icons.icons[name] ?? icons.icons[icons.aliases?.[name]?.parent];
    if (!icon) fail(line, `the icon package has no icon "${name}"`);
    return icon.body;
}

const svg = (content, box = 32) =>
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${box} ${box}">${content}</svg>`;

// Where each gem of a heap lies (centre x, centre y, size), back to front, in a 32 unit box.
const heaps = {
    1: [[16, 16, 26]],
    2: [[11, 14, 18], [20, 18, 20]],
    3: [[9, 13, 15], [23, 13, 15], [16, 19, 18]],
    4: [[9, 11, 14], [23, 11, 14], [10, 21, 15], [22, 21, 15]],
    5: [[8, 10, 12], [16, 8, 12], [24, 10, 12], [11, 20, 15], [21, 20, 15]],
    6: [[7, 9, 11], [16, 7, 11], [25, 9, 11], [9, 19, 13], [23, 19, 13], [16, 21, 15]],
};

function placed(content, x, y, size) {
    const s = size / 32;
    return `<g transform="translate(${x - size / 2} ${y - size / 2}) scale(${s})">${content}</g>`;
}

function picture(source, line) {
    if (source.startsWith('@')) {
        const file = path.join(ownFolder, source.slice(1) + '.svg');
        if (!fs.existsSync(file)) fail(line, `no drawing ${file}`);
        return fs.readFileSync(file, 'utf8');
    }
    if (source.startsWith('tile:')) {
        const tile = '<rect x="1" y="1" width="30" height="30" rx="7.5" fill="#CDEBF5"/>';
        return svg(tile + placed(body(source.slice(5), line), 16, 16, 23));
    }
    const heap = source.match(/^(.+)\*(\d+)$/);
    if (heap) {
        const spots = heaps[heap[2]];
        if (!spots) fail(line, `no layout for a heap of ${heap[2]}`);
        return svg(spots.map(([x, y, size]) => placed(body(heap[1], line), x, y, size)).join(''));
    }
    return svg(body(source, line));
}

// The logo's lettering is set in the interface's own font, which fontconfig finds through this file.
const fontConfig = path.join(work, 'fonts.conf');
fs.writeFileSync(fontConfig, `<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>` +
    `<dir>${path.resolve(fontsFolder)}</dir><cachedir>${path.resolve(work, 'font-cache')}</cachedir>` +
    `<include ignore_missing="yes">/etc/fonts/fonts.conf</include></fontconfig>`);

const seen = new Set();
fs.readFileSync(table, 'utf8').split('\n').forEach((text, index) => {
    const line = index + 1;
    const fields = text.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (fields.length === 0) return;
    if (fields.length > 3) fail(line, 'expected a path, a source and at most a width');
    const [name, source, width = '256'] = fields;
    if (seen.has(name)) fail(line, `${name} is listed twice`);
    seen.add(name);
    const pngFile = path.join(output, name + '.png');
    if (source.startsWith('render:')) {
        // A picture our renderer drew of a city, checked in as a PNG.
        const file = path.join(ownFolder, 'renders', source.slice(7) + '.png');
        if (!fs.existsSync(file)) fail(line, `no render ${file}`);
        fs.mkdirSync(path.dirname(pngFile), { recursive: true });
        fs.copyFileSync(file, pngFile);
        return;
    }
    const svgFile = path.join(work, name + '.svg');
    fs.mkdirSync(path.dirname(svgFile), { recursive: true });
    fs.mkdirSync(path.dirname(pngFile), { recursive: true });
    fs.writeFileSync(svgFile, picture(source, line));
    try {
        execFileSync('rsvg-convert', ['-w', width, '-o', pngFile, svgFile], {
            env: { ...process.env, FONTCONFIG_FILE: fontConfig },
            stdio: ['ignore', 'ignore', 'pipe'],
        });
    } catch (error) {
        fail(line, `rsvg-convert failed on ${svgFile}: ${error.stderr}`);
    }
});
